#pragma once

#include <iosfwd>

#include "HeadlessRun.h"

namespace gloam {

// Plays the game in a window at the fixed frame time, one simulated frame per shown frame, with the real
// keyboard, mouse, game controllers and touch. Without a display it says why and runs headless, unless a
// screenshot was asked for, which then fails. Returns the process exit code.
int RunWindowed(const HeadlessRunOptions& options, std::ostream& out);

}  // namespace gloam
