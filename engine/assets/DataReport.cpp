/*
 * Collects problems in the order found and formats them for searching or printing.
 */
#include "engine/assets/DataReport.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

void DataReport::Add(DataProblem problem) {
    // Logged first, because the next line moves the strings out of problem.
    if (logEach_) Log::Error(problem.ToString());
    problems_.push_back(std::move(problem));
}

bool DataReport::Contains(std::string_view fragment) const {
    return std::any_of(problems_.begin(), problems_.end(), [&](const DataProblem& problem) {
        // The search covers the formatted line, so a fragment may match the file or field too.
        return problem.ToString().find(fragment) != std::string::npos;
    });
}

std::string DataReport::ToString() const {
    std::vector<std::string> files;
    for (const DataProblem& problem : problems_) {
        // Problems in files a, b, a give the list a, b and print as a, a, b.
        if (std::find(files.begin(), files.end(), problem.file) == files.end()) files.push_back(problem.file);
    }
    std::string text;
    for (const std::string& file : files) {
        for (const DataProblem& problem : problems_) {
            if (problem.file == file) text += problem.ToString() + "\n";
        }
    }
    return text;
}

}  // namespace engine
