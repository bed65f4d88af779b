#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace gloam {

class EventParam;

// Writes one line per raise of the event bus: the frame, the event's name, the origin's and the target's
// object names and the extra value, tab-separated, "-" for what is absent. Two runs that play the same
// write the same bytes.
class EventLog {
public:
    explicit EventLog(std::ostream& out);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    static std::string Line(int frame, std::string_view name, const EventParam& param);

private:
    std::ostream& out_;
    int listener_ = 0;
};

}  // namespace gloam
