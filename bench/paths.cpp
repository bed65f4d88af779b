/*
 * Times distance and point queries on a zigzag path through generated anchors, moving the query a
 * little on each iteration.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/paths/BezierPath.h"

namespace {

using engine::BezierPath;
using engine::Vector3;

BezierPath Winding(int anchors) {
    std::vector<Vector3> points;
    // Anchors step 5 along x while z alternates between 0 and 6: (0, 0, 0), (5, 0, 6), (10, 0, 0).
    for (int i = 0; i < anchors; ++i) points.emplace_back(static_cast<float>(i * 5), 0.0f, static_cast<float>((i % 2) * 6));
    return BezierPath::ThroughAnchors(points, false);
}

// Snap-movement regions and camera rails ask for the hero's closest point on their path every frame.
void BM_PathClosestDistance(benchmark::State& state) {
    BezierPath path = Winding(static_cast<int>(state.range(0)));
    Vector3 probe(0, 1, 2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.GetClosestDistanceAlongPath(probe));
        probe.x += 0.7f;
        // The length exceeds the extent in x, so the probe also passes the far end: 4 anchors stop
        // at x = 15, while their chords alone measure about 23.4.
        if (probe.x > path.length()) probe.x = 0;
    }
}
BENCHMARK(BM_PathClosestDistance)->Arg(4)->Arg(16);

void BM_PathPointAtDistance(benchmark::State& state) {
    BezierPath path = Winding(16);
    float distance = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.GetPointAtDistance(distance));
        distance += 0.37f;
    }
}
BENCHMARK(BM_PathPointAtDistance);

}  // namespace
