/*
 * Times curve evaluation, vector rotation and look rotation, changing the input on each iteration
 * and passing each result to DoNotOptimize so the work is kept.
 */
#include <benchmark/benchmark.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Quaternion.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Quaternion;
using engine::Vector3;

// Tweens evaluate their ease curve every frame; the key count shows the binary search.
void BM_AnimationCurveEvaluate(benchmark::State& state) {
    AnimationCurve curve;
    auto keys = static_cast<int>(state.range(0));
    for (int i = 0; i < keys; ++i) curve.keys.push_back(Keyframe(static_cast<float>(i), static_cast<float>(i % 7), 1, -1));
    float t = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(t));
        t += 0.37f;
        // Keys sit at times 0 to keys - 1 but t wraps at keys, so with 2 keys the times between 1
        // and 2 fall past the last key.
        if (t > static_cast<float>(keys)) t -= static_cast<float>(keys);
    }
}
BENCHMARK(BM_AnimationCurveEvaluate)->Arg(2)->Arg(16)->Arg(256);

// Every world-space transform query rotates vectors.
void BM_QuaternionRotateVector(benchmark::State& state) {
    Quaternion q = Quaternion::Euler(20, 75, -10);
    Vector3 v(1, 2, 3);
    for (auto _ : state) {
        // Each rotation takes the last result as its input, so the calls form a chain; a unit
        // quaternion keeps the length bounded.
        v = q * v;
        benchmark::DoNotOptimize(v);
    }
}
BENCHMARK(BM_QuaternionRotateVector);

void BM_QuaternionLookRotation(benchmark::State& state) {
    Vector3 forward(0.3f, -0.2f, 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Quaternion::LookRotation(forward));
        forward.x += 1e-6f;
    }
}
BENCHMARK(BM_QuaternionLookRotation);

}  // namespace
