#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace gloam {

struct HeadlessRunOptions {
    int frames = 600;
    double seconds = 0;  // when set, wins over frames
    std::uint32_t seed = 0;
    std::string saveDir;
    std::string inputScript;  // timed device input; none when empty
    std::string contentDir;
    std::string version;
    bool keepGoing = false;
};

// Boots the game without a window at a fixed frame time; returns the process exit code.
int RunHeadless(const HeadlessRunOptions& options, std::ostream& out);

// Loads every scene, prefab and asset of the content folder and prints every problem; non-zero when any.
int RunValidation(const HeadlessRunOptions& options, std::ostream& out);

}  // namespace gloam
