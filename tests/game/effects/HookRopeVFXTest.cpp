/*
 * Checks the rope drawn between the hero's hand and a thrown hook by attaching or detaching the
 * hook, moving it, stepping a frame and reading the points from the line renderer. The
 * parameterized test compares each point with a curve worked out separately, for straight, curved
 * and very short ropes. The other test follows one hook from attached to detached, including its
 * parent, position, scale and the rope's visibility. The points are read after a stepped frame, so
 * a hook has to be moved before the step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/rendering/LineRenderer.h"
#include "game/effects/HookRopeVFX.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

using engine::Vector3;

constexpr Vector3 kHand{0, 1, 0};
// Off the straight line from the hand to the hooks used below, so a curved rope cannot pass for a
// straight one.
constexpr Vector3 kBend{0, 3, 2};

// The hero's hand with the rope's start on it, a bend point, and the hook with its rope and connector.
class HookRopeVFXTest : public SceneFixture {
protected:
    HookRopeVFX& MakeHook(int segments) {
        engine::GameObject& hand = Create("Hand");
        hand.transform().SetPosition(kHand);
        engine::GameObject& start = engine::GameObject::Create("RopeStart", hand.transform());
        engine::GameObject& bend = Create("Bend");
        bend.transform().SetPosition(kBend);
        engine::GameObject& hook = Create("Hook");
        // The hook stays inactive until its references are set, so the rope component does not go
        // to work with half of them missing.
        hook.SetActive(false);
        auto& line = hook.AddComponent<engine::LineRenderer>();
        auto& rope = hook.AddComponent<HookRopeVFX>();
        rope.ropeSegments = segments;
        rope.attachPoint = &hand.transform();
        rope.attachPointRopeConnector = &start.transform();
        rope.bezierControlPoint = &bend.transform();
        rope.hookRopeConnector = &engine::GameObject::Create("Connector", hook.transform()).transform();
        rope.rope = &line;
        hook.SetActive(true);
        return rope;
    }
    static const std::vector<Vector3>& Drawn(const HookRopeVFX& rope) { return rope.rope->positions(); }
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
};

// The quadratic curve in its Bernstein form, to check the rope's nested blends against.
Vector3 Curve(Vector3 a, Vector3 c, Vector3 h, float s) { return a * ((1 - s) * (1 - s)) + c * (2 * (1 - s) * s) + h * (s * s); }

// `segments` is the number of points drawn, not of the gaps between them. The length of hookOffset
// also decides how much of the curve is drawn.
struct RopeCase {
    const char* name;
    int segments;
    bool straight;
    Vector3 hookOffset;  // from the hand
};

// GoogleTest finds this overload by the argument's type and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const RopeCase& c, std::ostream* out) { *out << c.name; }

class RopeShapeTest : public HookRopeVFXTest, public ::testing::WithParamInterface<RopeCase> {};

TEST_P(RopeShapeTest, TheDetachedRopeRunsFromTheHandAlongItsCurveCutShortNearTheHand) {
    const RopeCase& c = GetParam();
    HookRopeVFX& rope = MakeHook(c.segments);
    rope.ignoreControlPoint = c.straight;
    rope.Detach();
    const Vector3 hook = kHand + c.hookOffset;
    // Moved after Detach, since an attached hook rests on the hand.
    rope.transform().SetPosition(hook);
    StepFrames(1);

    const std::vector<Vector3>& points = Drawn(rope);
    ASSERT_EQ(points.size(), static_cast<std::size_t>(std::max(c.segments, 0)));
    // The squared distance, capped at 1, is the part of the curve that gets drawn. Half a unit out
    // gives 0.25, so the last point is 0.5625 * hand + 0.375 * bend + 0.0625 * hook, which is
    // (0.03125, 1.75, 0.75). From one unit on the rope reaches the hook. Straight ropes do not use
    // this factor.
    const float k = std::min(1.0f, c.hookOffset.sqrMagnitude());
    for (std::size_t i = 0; i < points.size(); ++i) {
        ASSERT_TRUE(std::isfinite(points[i].x) && std::isfinite(points[i].y) && std::isfinite(points[i].z)) << i;
        // Five points give t = 0, 0.25, 0.5, 0.75 and 1. A single point would divide 0 by 0, so it
        // takes t = 0, which is the hand.
        const float t = points.size() > 1 ? static_cast<float>(i) / static_cast<float>(points.size() - 1) : 0.0f;
        ExpectNear(points[i], c.straight ? kHand + (hook - kHand) * t : Curve(kHand, kBend, hook, k * t));
    }
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ropes, RopeShapeTest,
    ::testing::Values(RopeCase{"StraightRopeToAFarHook", 5, true, {0, 0, 4}},
                      RopeCase{"CurvedRopeReachesAFarHook", 6, false, {1, 0, 5}},
                      // k = 0.25: the rope ends at the curve's point for 0.25, short of the hook.
                      RopeCase{"CurvedRopeHalfAUnitOutEndsShort", 5, false, {0.5f, 0, 0}},
                      RopeCase{"OnePointSitsAtTheHand", 1, false, {0, 0, 3}},
                      RopeCase{"OnePointStraight", 1, true, {0, 0, 3}},
                      RopeCase{"NoPointsDrawNothing", 0, false, {0, 0, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HookRopeVFXTest, AttachedTheHookRestsOnTheHandWithTheRopeHiddenAndDetachedItFliesFreeWithTheRopeShown) {
    HookRopeVFX& rope = MakeHook(4);
    rope.Attach();
    EXPECT_TRUE(rope.attached());
    EXPECT_EQ(rope.transform().parent(), rope.attachPoint.Get());
    ExpectNear(rope.transform().position(), kHand);
    EXPECT_FALSE(rope.rope->enabled());
    StepFrames(1);
    EXPECT_TRUE(Drawn(rope).empty()) << "no rope while attached";

    // The hand is scaled while the hook hangs on it. Keeping the world scale when the parent is
    // dropped would leave the hook at 2, so this shows that Detach brings it back to 1.
    rope.attachPoint->SetLocalScale({2, 2, 2});
    rope.Detach();
    EXPECT_EQ(rope.transform().parent(), nullptr);
    ExpectNear(rope.transform().position(), kHand);
    EXPECT_EQ(rope.transform().localScale(), Vector3::one());
    EXPECT_TRUE(rope.rope->enabled());
    // Five or more units away the capped factor is 1, so the last of the four points must be on
    // the hook, whether the rope is curved or straight.
    rope.transform().SetPosition({0, 1, 6});
    StepFrames(1);
    ASSERT_EQ(Drawn(rope).size(), 4u);
    ExpectNear(Drawn(rope).back(), {0, 1, 6});
}

}  // namespace
}  // namespace gloam::testing
