/*
 * Evaluates keyframe curves at chosen times and compares the results with values worked out by
 * hand. ExpectSamples carries most of the checks, with a small tolerance for float rounding. The
 * tests cover interpolation inside a segment, times outside the keys, curves with too few keys,
 * the factory functions, key order and infinite tangents.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

struct Sample {
    float time;
    float value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
    for (const auto& s : samples) EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "at t=" << s.time;
}

TEST(AnimationCurveTest, HermiteUsesLeftOutAndRightInTangents) {
    // s = (t - 0) / 2; value = h10 * 2 * 2 + h01 * 1 + h11 * 2 * (-1), worked by hand.
    AnimationCurve curve({Keyframe(0, 0, 99, 2), Keyframe(2, 1, -1, 99)});
    ExpectSamples(curve, {{0, 0}, {0.5f, 0.8125f}, {1, 1.25f}, {2, 1}});
}

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideTheKeys) {
    // The slope is (0 - 10) / (4 - 2) = -5, so t = 3.5 gives 10 - 7.5 = 2.5.
    AnimationCurve curve = AnimationCurve::Linear(2, 10, 4, 0);
    ExpectSamples(curve, {{-100, 10}, {2, 10}, {3, 5}, {3.5f, 2.5f}, {4, 0}, {9, 0}});
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurves) {
    AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.5f), 0);
    EXPECT_EQ(empty.length(), 0);
    // With a single key its value holds everywhere and the tangents of 5 have no effect.
    AnimationCurve single({Keyframe(1, 7, 5, 5)});
    ExpectSamples(single, {{-1, 7}, {1, 7}, {3, 7}});
}

TEST(AnimationCurveTest, FactoryCurves) {
    AnimationCurve linear = AnimationCurve::Default();
    EXPECT_EQ(linear.length(), 2);
    ExpectSamples(linear, {{0, 0}, {0.3f, 0.3f}, {0.75f, 0.75f}, {1, 1}});
    // Flat tangents: h01(s) = 3s^2 - 2s^3.
    ExpectSamples(AnimationCurve::EaseInOut(0, 0, 1, 1), {{0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}});
    ExpectSamples(AnimationCurve::EaseInOut(0, 10, 2, 20), {{1, 15}});
    ExpectSamples(AnimationCurve::Constant(0, 1, 5), {{-1, 5}, {0.5f, 5}, {2, 5}});
    // Equal start and end times would make the slope a division by zero, so the curve keeps one
    // key with the start value.
    AnimationCurve degenerate = AnimationCurve::Linear(1, 3, 1, 8);
    EXPECT_EQ(degenerate.length(), 1);
    ExpectSamples(degenerate, {{1, 3}});
}

TEST(AnimationCurveTest, FindsTheRightSegmentAmongManyKeys) {
    AnimationCurve curve;
    // Fills the key list directly, which skips the sorting in AddKey, so the keys must be added in
    // time order. Tangents of 10 equal the slope between keys, which makes the segments straight.
    for (int i = 0; i <= 10; ++i) curve.keys.push_back(Keyframe(static_cast<float>(i), i * 10.0f, 10, 10));
    ExpectSamples(curve, {{0.5f, 5}, {2.5f, 25}, {5, 50}, {7.25f, 72.5f}, {9.99f, 99.9f}, {10, 100}});
}

TEST(AnimationCurveTest, KeysStaySorted) {
    // The constructor sorts its keys. AddKey returns the index of the new key, or -1 when that
    // time is taken, and then leaves the old value of 20 in place.
    AnimationCurve curve({Keyframe(3, 30), Keyframe(1, 10)});
    EXPECT_EQ(curve.AddKey(2, 20), 1);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(2, 99), -1);
    ASSERT_EQ(curve.length(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(curve.keys[i].time, static_cast<float>(i));
    EXPECT_EQ(curve.Evaluate(2), 20);
}

TEST(AnimationCurveTest, InfiniteTangentHoldsTheLeftValue) {
    // The plain Hermite formula would add infinities of opposite sign here and give NaN, so such a
    // segment has to be handled as a step that jumps at the right key.
    AnimationCurve curve({Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 2, Mathf::Infinity, 0)});
    ExpectSamples(curve, {{0.5f, 1}, {0.99f, 1}, {1, 2}});
}

}  // namespace
}  // namespace engine
