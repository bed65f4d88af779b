#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataProblem.h"

namespace engine {

// Every problem found while loading, so that one run lists them all. At run time each problem is also
// logged as an error as it is found; validation collects them quietly and prints them at the end.
class DataReport {
public:
    explicit DataReport(bool logEach = false) : logEach_(logEach) {}

    void Add(DataProblem problem);
    void SetLogEach(bool logEach) { logEach_ = logEach; }

    bool empty() const { return problems_.empty(); }
    std::size_t size() const { return problems_.size(); }
    const std::vector<DataProblem>& problems() const { return problems_; }
    bool Contains(std::string_view fragment) const;

    // One line per problem, grouped by file in the order the files were first reported.
    std::string ToString() const;

private:
    std::vector<DataProblem> problems_;
    bool logEach_;
};

}  // namespace engine
