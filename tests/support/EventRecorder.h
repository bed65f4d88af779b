/*
 * Gives each event name its own handler, because a handler receives only the parameter and has to
 * capture the name. The handlers append to one shared list, which the queries scan afresh on each
 * call.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/EventManager.h"

namespace gloam::testing {

// Listens to every event of the bus and keeps what it heard, in order. Needs a registered bus; stops
// listening when it goes.
class EventRecorder {
public:
    struct Heard {
        std::string name;
        EventParam param;
    };

    EventRecorder() {
        for (std::string_view name : EventManager::AllEventNames()) {
            // Captures `this` and a view of the name, so the recorder must keep its address and
            // the name's storage must outlive the handler.
            handlers_.push_back([this, name](const EventParam& param) { heard.push_back({std::string(name), param}); });
            EventManager::StartListening(name, handlers_.back());
        }
    }
    ~EventRecorder() {
        const auto& names = EventManager::AllEventNames();
        // Pairs by index: handlers_[i] matches names[i] only while the name list keeps the order
        // the constructor saw.
        for (std::size_t i = 0; i < names.size(); ++i) EventManager::StopListening(names[i], handlers_[i]);
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Heard& h : heard) names.push_back(h.name);
        return names;
    }
    // After A, B, A this gives 2 for A, and 0 for a name not heard.
    int Count(std::string_view name) const {
        int count = 0;
        for (const Heard& h : heard) count += h.name == name ? 1 : 0;
        return count;
    }

    std::vector<Heard> heard;

private:
    std::vector<EventHandler> handlers_;
};

}  // namespace gloam::testing
