#pragma once

// D-Bus, which SDL's video and controller start-up use, keeps a buffer it never frees. Include this in every
// test binary that starts SDL, so the leak checker of the sanitizer build reads the rest right.
extern "C" inline __attribute__((used)) const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
