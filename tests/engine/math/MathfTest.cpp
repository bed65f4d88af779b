/*
 * Fixes the scalar helpers' behaviour at the places where implementations tend to differ: ties in
 * rounding, floats too large for an int, angles across the 0/360 seam, zero-length ranges and
 * empty lists. Most groups are tables of input and expected result, and the rest are single calls.
 * Clamped and unclamped variants are given the same input so that the difference between them is
 * visible.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(MathfTest, RoundsHalfToEven) {
    struct Case {
        float value;
        int expected;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. The values just beside a half
    // show that ordinary rounding still applies there.
    const Case cases[] = {{0.5f, 0},  {1.5f, 2},   {2.5f, 2},   {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                          {-2.5f, -2}, {0.49f, 0}, {0.51f, 1}, {-0.51f, -1}, {7.0f, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        // For -0.5 a result of negative zero passes too, since it compares equal to 0.
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
}

TEST(MathfTest, IntConversionsSaturateInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Converting an out-of-range float to int is undefined in C++, so the limits have to be
    // applied before the cast. NaN has no nearest int and gives 0.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), kMax);
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), kMin);
    EXPECT_EQ(Mathf::CeilToInt(Mathf::Infinity), kMax);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathfTest, Approximately) {
    struct Case {
        float a;
        float b;
        bool expected;
    };
    // The tolerance grows with the values: a gap of 0.5 passes at a million, while 0.00001 fails
    // at 1. Near zero it shrinks to a tiny floor, so 1e-30 differs from 0 but Epsilon does not.
    const Case cases[] = {
        {1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false}, {0.0f, 0.0f, true},
        {1e6f, 1e6f + 0.5f, true},  {0.0f, 1e-30f, false},   {0.0f, Mathf::Epsilon, true},
        {-2.0f, 2.0f, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(MathfTest, AnglesWrapTheShortWay) {
    struct Case {
        float current;
        float target;
        float delta;
    };
    // Half turns come out as +180, not -180: 540 wraps to 180. From 0 to -190 the short way is
    // +170.
    const Case cases[] = {{10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, 540, 180}, {0, -190, 170}, {720, 30, 30}};
    for (const auto& c : cases) EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f);
    // The result is not wrapped back into range: 350 + 20 * 0.5 = 360. In the last call below, the
    // step of 30 exceeds the 20 left, so the target comes back as 10, not 370.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10, 1e-4f);
}

TEST(MathfTest, RepeatAndPingPong) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(370, 360), 10);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-10, 360), 350);
    EXPECT_EQ(Mathf::Repeat(5, 0), 0);  // no period: 0, not NaN
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2), 1.5f);
    // The value climbs to 2 and falls back over a period of 4, so both 3 and 5 sit one unit from
    // an end.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3, 2), 1);
    EXPECT_FLOAT_EQ(Mathf::PingPong(5, 2), 1);
    EXPECT_EQ(Mathf::PingPong(5, 0), 0);
}

TEST(MathfTest, InterpolationHelpers) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 1.5f), 20);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    // A range of no width would divide 0 by 0; the answer is 0.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 5), 0);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    // The curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(10, 0, 3), 7);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 20), 10);
}

TEST(MathfTest, SmallHelpers) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.5f, 0.0f, 3.0f), 0);
    EXPECT_EQ(Mathf::Max({1.0f, 5.0f, 3.0f}), 5);
    EXPECT_EQ(Mathf::Min({4, -2, 3}), -2);
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0);
    const int powers[] = {1, 2, 64, 1 << 30};
    // 0 needs its own exclusion, because the usual n & (n - 1) test alone would accept it.
    const int others[] = {0, 3, -4, 12};
    for (int p : powers) EXPECT_TRUE(Mathf::IsPowerOfTwo(p)) << p;
    for (int n : others) EXPECT_FALSE(Mathf::IsPowerOfTwo(n)) << n;
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180, Mathf::PI);
}

}  // namespace
}  // namespace engine
