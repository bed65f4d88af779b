/*
 * Holds rotations to the engine's left-handed conventions, mostly by turning basis vectors and
 * comparing where they land. Expected quaternions are written out from half-angle values or built
 * with AngleAxis, which has its own test against literal components. SameRotation is used wherever
 * a result may come out with either sign, since both signs mean one rotation. Degenerate input
 * such as zero vectors, opposite directions and poles has its own rows, because the general
 * formulas break down there.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathAssertions.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameRotation;

// Sine and cosine of 45 degrees, the half angle of a quarter turn, so it appears in both the axis
// part and w.
constexpr float kHalfSqrt2 = 0.70710678f;
constexpr Vector3 kRight = Vector3::right();
constexpr Vector3 kUp = Vector3::up();
constexpr Vector3 kForward = Vector3::forward();
constexpr Vector3 kLeft = Vector3::left();
constexpr Vector3 kDown = Vector3::down();
constexpr Vector3 kBack = Vector3::back();

// Rotating input by the Euler angles, in degrees, must give expected.
struct EulerCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

// Worked by hand with the left-handed conventions; the two- and three-axis rows only come out this way
// when Z is applied first, then X, then Y.
TEST(QuaternionTest, EulerFollowsTheEngineConventions) {
    const EulerCase cases[] = {
        {{0, 90, 0}, kForward, kRight},   // positive yaw turns clockwise seen from above
        {{0, 90, 0}, kRight, kBack},
        {{0, -90, 0}, kForward, kLeft},
        {{0, 180, 0}, kForward, kBack},
        {{90, 0, 0}, kForward, kDown},    // positive pitch tips forward downwards
        {{90, 0, 0}, kUp, kForward},
        {{0, 0, 90}, kRight, kUp},
        {{0, 0, 90}, kUp, kLeft},
        {{90, 90, 0}, kForward, kDown},
        {{90, 90, 0}, kRight, kBack},     // Y after X would give up
        {{0, 90, 90}, kRight, kUp},       // Y before Z would give back
        {{90, 0, 90}, kRight, kForward},  // X before Z would give up
    };
    // The row {90, 0, 90} on right, traced: Z takes right to up, X then takes up to forward. In
    // the other order X would leave right alone and Z would end at up.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Describe(c.euler) + " * " + testing::Describe(c.input));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.input, c.expected));
    }
}

TEST(QuaternionTest, EulerIsYawTimesPitchTimesRoll) {
    const Vector3 angles[] = {{30, 45, 60}, {-20, 170, 80}, {100, -35, 250}};
    for (Vector3 e : angles) {
        SCOPED_TRACE(testing::Describe(e));
        // In a product the rightmost factor acts first, so this reads roll, then pitch, then yaw.
        // The second check below builds the same product from one-axis Euler calls, which ties the
        // two ways of making a rotation together.
        Quaternion product = Quaternion::AngleAxis(e.y, kUp) * Quaternion::AngleAxis(e.x, kRight) *
                             Quaternion::AngleAxis(e.z, kForward);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), product));
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(0, e.y, 0) * Quaternion::Euler(e.x, 0, 0) *
                                                           Quaternion::Euler(0, 0, e.z)));
    }
}

TEST(QuaternionTest, AngleAxisMatchesTheHalfAngleForm) {
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, kUp), {0, kHalfSqrt2, 0, kHalfSqrt2}));
    // An axis of length 5 must give the same result as a unit one, so it has to be normalized
    // before use; otherwise the quaternion would not have unit length.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90, kUp * 5.0f), {0, kHalfSqrt2, 0, kHalfSqrt2}));
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(180, kRight), {1, 0, 0, 0}));
    // A zero axis names no direction, and the result is no rotation rather than NaN.
    EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(45, Vector3::zero()), Quaternion::identity()));
}

TEST(QuaternionTest, EulerAnglesRoundTripInZeroTo360) {
    struct Case {
        Vector3 euler;
        Vector3 expected;
    };
    // Pitch stays within 90 degrees of level in these rows, because beyond that another set of
    // angles describes the same rotation and the input would not come back. Negative angles return
    // with 360 added, and 405 returns as 45.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{80, 200, 350}, {80, 200, 350}},
        {{300, 10, 170}, {300, 10, 170}},
        {{-30, -60, -90}, {330, 300, 270}},
        {{45, 405, 0}, {45, 45, 0}},
        {{0, 0.01f, 0}, {0, 0.01f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Describe(c.euler));
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler).eulerAngles(), c.expected, 2e-3f));
    }
}

TEST(QuaternionTest, EulerAnglesAtThePolesStillDescribeTheRotation) {
    // With pitch at 90 or -90, yaw and roll turn about the same vertical line, so only their
    // combination can be recovered. {90, 30, 20} is the same rotation as {90, 10, 0}.
    const Vector3 poles[] = {{90, 30, 20}, {-90, 30, 20}, {90, 0, 0}, {270, 200, 45}};
    for (Vector3 e : poles) {
        SCOPED_TRACE(testing::Describe(e));
        Quaternion q = Quaternion::Euler(e);
        Vector3 angles = q.eulerAngles();
        // The whole turn is put into yaw, which leaves roll at 0. The angles therefore differ from
        // the input, and the next check compares rotations instead.
        EXPECT_FLOAT_EQ(angles.z, 0.0f);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(angles), q, 1e-3f));
    }
}

TEST(QuaternionTest, EulerAnglesNeverReturn360) {
    // Near 360 floats are about 3e-5 apart, so -1e-5 + 360 rounds to exactly 360. Wrapping by
    // addition alone would break the half-open range.
    Vector3 angles = Quaternion::Euler(-1e-5f, -1e-5f, -1e-5f).eulerAngles();
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(angles[i], 0.0f);
        EXPECT_LT(angles[i], 360.0f);
    }
}

TEST(QuaternionTest, LookRotationMapsForwardAndKeepsUpClose) {
    struct Case {
        Vector3 forward;
        Vector3 up;
        Quaternion expected;
    };
    // Forward need not be unit length, as the {1, 0, 1} row shows. A zero forward gives identity,
    // since there is nothing to look along.
    const Case cases[] = {
        {kForward, kUp, Quaternion::identity()},
        {kRight, kUp, {0, kHalfSqrt2, 0, kHalfSqrt2}},
        {kBack, kUp, {0, 1, 0, 0}},
        {{1, 0, 1}, kUp, Quaternion::AngleAxis(45, kUp)},
        {{0, 1, 1}, kUp, Quaternion::AngleAxis(-45, kRight)},  // looking 45 degrees up
        {kForward, kRight, Quaternion::AngleAxis(-90, kForward)},
        {kDown, kUp, Quaternion::AngleAxis(90, kRight)},  // up parallel to forward: shortest turn
        {Vector3::zero(), kUp, Quaternion::identity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Describe(c.forward) + " up " + testing::Describe(c.up));
        EXPECT_TRUE(SameRotation(Quaternion::LookRotation(c.forward, c.up), c.expected));
    }
}

TEST(QuaternionTest, LookRotationWithATiltedUpIsOrthonormal) {
    Vector3 forward(1, 2, 3);
    // Up is neither unit length nor at right angles to forward (their dot is 2.5), so it has to be
    // straightened before it can serve as an axis.
    Vector3 up(-1, 1, 0.5f);
    Quaternion q = Quaternion::LookRotation(forward, up);
    Vector3 newUp = q * kUp;
    EXPECT_TRUE(Near(q * kForward, forward.normalized()));
    EXPECT_NEAR(Vector3::Dot(newUp, forward), 0.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(Vector3::Cross(forward, up), newUp), 0.0f, 1e-5f);  // in the plane of forward and up
    // The two dot checks above would also accept the opposite vector; this one settles the sign.
    EXPECT_GT(Vector3::Dot(newUp, up), 0.0f);
}

TEST(QuaternionTest, FromToRotationTurnsTheShortestWay) {
    struct Case {
        Vector3 from;
        Vector3 to;
        Quaternion expected;
    };
    // Only directions matter, so doubling the target changes nothing. For opposite vectors the
    // cross product is zero and gives no axis; forward to back must then turn about up.
    const Case cases[] = {
        {kForward, kRight * 2.0f, {0, kHalfSqrt2, 0, kHalfSqrt2}},
        {kUp, kForward, {kHalfSqrt2, 0, 0, kHalfSqrt2}},
        {kRight, kRight, Quaternion::identity()},
        {kForward, kBack, {0, 1, 0, 0}},  // a level half turn stays level
        {Vector3::zero(), kUp, Quaternion::identity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Describe(c.from) + " -> " + testing::Describe(c.to));
        EXPECT_TRUE(SameRotation(Quaternion::FromToRotation(c.from, c.to), c.expected));
    }
    // Up to down has no single shortest turn, so just the landing point is checked, not the axis
    // chosen.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(kUp, kDown) * kUp, kDown));
    Vector3 from(1, -2, 0.5f);
    Vector3 to(-3, 1, 2);
    EXPECT_TRUE(Near(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized()));
}

TEST(QuaternionTest, InterpolationTakesTheShorterArc) {
    Quaternion quarter = Quaternion::Euler(0, 90, 0);
    // The same rotation with the opposite sign. Its dot with identity is negative, so blending
    // without flipping it would go the long way and reach 135 degrees in the other direction at
    // the halfway point.
    Quaternion negated(-quarter.x, -quarter.y, -quarter.z, -quarter.w);
    Quaternion eighth = Quaternion::Euler(0, 45, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 0.5f), eighth));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), negated, 0.5f), eighth));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::identity(), quarter, 2.0f), quarter));
    // Unclamped, a factor of 2 carries on past the target: twice 90 degrees. The clamped call
    // above stops at 90.
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::identity(), quarter, 2.0f),
                             Quaternion::Euler(0, 180, 0)));
    // At the midpoint the normalized linear blend and the spherical one agree by symmetry, so the
    // same expected value serves both.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity(), quarter, 0.5f), eighth));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity(), negated, 0.5f), eighth));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::identity(), quarter, -1.0f), Quaternion::identity()));
}

TEST(QuaternionTest, RotateTowardsClampsTheStep) {
    Quaternion target = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 30), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 120), target));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::identity(), target, 0), Quaternion::identity()));
    // No angle is left between the two, so the step cannot be divided by it; the target must still
    // come back.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(target, target, 5), target));
}

TEST(QuaternionTest, AngleBetweenRotations) {
    struct Case {
        Quaternion a;
        Quaternion b;
        float degrees;
    };
    Quaternion quarter = Quaternion::Euler(0, 90, 0);
    // 10 and 350 are 20 apart across the seam, and a quaternion and its negation are 0 apart. In
    // the last row the cosine of the half angle rounds to 1 in float, so an acos of it would
    // report 0.
    const Case cases[] = {
        {Quaternion::identity(), quarter, 90},
        {Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 20},
        {Quaternion::identity(), Quaternion::Euler(0, 180, 0), 180},
        {quarter, Quaternion(-quarter.x, -quarter.y, -quarter.z, -quarter.w), 0},
        {Quaternion::identity(), Quaternion::Euler(0.01f, 0, 0), 0.01f},  // precise for nearly equal rotations
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 1e-3f) << testing::Describe(c.a) << testing::Describe(c.b);
    }
}

TEST(QuaternionTest, InverseUndoesAndEqualityIgnoresSign) {
    Quaternion q = Quaternion::Euler(25, -70, 130);
    Vector3 v(1, 2, 3);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity()));
    EXPECT_TRUE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
    // A single degree must count as different, which bounds how loose the equality may be.
    EXPECT_TRUE(Quaternion::identity() != Quaternion::Euler(0, 1, 0));
}

TEST(QuaternionTest, ToAngleAxisInvertsAngleAxis) {
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(120, {1, 1, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 120, 1e-4f);
    // The axis comes back at unit length, not as the {1, 1, 0} passed in.
    EXPECT_TRUE(Near(axis, Vector3(kHalfSqrt2, kHalfSqrt2, 0)));
    // Identity has no axis of its own; right is reported so that callers still get a unit vector.
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0);
    EXPECT_TRUE(Near(axis, kRight));
}

TEST(QuaternionTest, NormalizeFallsBackToIdentity) {
    EXPECT_TRUE(SameRotation(Quaternion(0, 2, 0, 2).normalized(), {0, kHalfSqrt2, 0, kHalfSqrt2}));
    // A zero quaternion cannot be scaled to length 1, so identity takes its place.
    EXPECT_TRUE(SameRotation(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity()));
}

}  // namespace
}  // namespace engine
