/*
 * Registers the game's classes, then parses the command line and runs the benchmarks it selects.
 */
#include <benchmark/benchmark.h>

#include "game/GameClasses.h"

int main(int argc, char** argv) {
    gloam::RegisterGameClasses();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
