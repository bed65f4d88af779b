/*
 * Tests a camera that rides a path beside the hero's own path while the hero is on a given
 * stretch. BuildRails sets up the level, both paths, the entry and exit eases and one or two
 * trigger regions at the path ends, then steps frames so the controller can link them. Walk places
 * the hero and lets physics report entries and exits. The tests then read the railing state, the
 * regions' entry modes, the pivot and the smoothness values that ramp at each switch.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/paths/BezierPathComponent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/camera/CameraOnRailsController.h"
#include "game/camera/CameraOnRailsRegion.h"
#include "tests/game/input/InputHeroFixture.h"

namespace gloam::testing {
namespace {

using engine::Vector3;
using Mode = CameraOnRailsController::EntryMode;

// A rails stretch along +z from the origin: the hero's path on the ground, the camera's 8 units to the side
// and 6 up. Its end regions are 2-unit boxes at the path's two ends; the hero walks by being placed.
class CameraRailsTest : public InputHeroFixture {
protected:
    void BuildRails(std::vector<Vector3> heroAnchors, std::vector<Vector3> cameraAnchors, bool twoRegions = true) {
        BuildLevel(GameplayType::PC);
        // Outside both end regions, so the rails start switched off.
        hero->transform().SetPosition({0, 0, -10});
        auto& railsObject = Create("Rails");
        rails = &railsObject.AddComponent<CameraOnRailsController>();
        rails->playerPath = &MakePath("HeroPath", std::move(heroAnchors));
        rails->cameraPath = &MakePath("CameraPath", std::move(cameraAnchors));
        rails->entryCSS = Linear(1.0f);
        rails->exitCSS = Linear(1.0f);
        const auto& path = rails->playerPath->path();
        // The regions sit on the path's computed ends, not on the raw anchors, so a curved path
        // places them correctly too.
        rails->entryA = &MakeRegion("EntryA", path.GetPointAtTime(0.0f, engine::EndOfPathInstruction::Stop));
        // Without a second region entryB stays unset and the controller works in its single-region
        // mode.
        if (twoRegions) rails->entryB = &MakeRegion("EntryB", path.GetPointAtTime(1.0f, engine::EndOfPathInstruction::Stop));
        StepFrames(2);
    }

    void BuildStraightRails(bool twoRegions = true) {
        BuildRails({{0, 0, 0}, {0, 0, 20}}, {{8, 6, 0}, {8, 6, 20}}, twoRegions);
    }

    engine::BezierPathComponent& MakePath(std::string name, std::vector<Vector3> anchors) {
        auto& path = Create(std::move(name)).AddComponent<engine::BezierPathComponent>();
        // The given points are to be passed through, not used as control points beside the curve.
        path.SetThroughAnchors(true);
        path.SetPoints(std::move(anchors));
        return path;
    }

    CameraOnRailsRegion& MakeRegion(std::string name, Vector3 at) {
        auto& object = Create(std::move(name));
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({2, 2, 2});
        object.AddComponent<engine::Rigidbody>();
        return object.AddComponent<CameraOnRailsRegion>();
    }

    // The hero jumps to the spot, so regions in between are never touched. Tests that watch a ramp
    // pass a single frame to keep their timing exact.
    void Walk(Vector3 to, int frames = 2) {
        hero->transform().SetPosition(to);
        StepFrames(frames);
    }

    // A straight curve, which makes the ramp values below easy to work out from elapsed time.
    static std::shared_ptr<EaseCSS> Linear(float seconds) {
        auto css = std::make_shared<EaseCSS>();
        css->duration = AmountFloatVar(seconds);
        css->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        return css;
    }

    Mode ModeA() const { return rails->entryA->entryMode; }
    // Valid only with two regions, since entryB is otherwise unset.
    Mode ModeB() const { return rails->entryB->entryMode; }

    CameraOnRailsController* rails = nullptr;
};

TEST_F(CameraRailsTest, TwoRegionsSwitchTheRailsOnAtEitherEndAndOffOnlyWhenLeftOutward) {
    BuildStraightRails();
    EXPECT_EQ(rails->entryA->controller.Get(), rails);
    EXPECT_FALSE(rails->singleRegion);

    // Comes from beyond the far end, whose box spans z 19 to 21, to show that the rails can also
    // be entered against the path's direction.
    Walk({0, 0, 25});
    Walk({0, 0, 20});  // into the far end, entryB
    EXPECT_TRUE(rails->isRailing());
    // The region entered becomes the entry and the opposite one the exit, whichever end of the
    // path it is.
    EXPECT_EQ(ModeB(), Mode::ENTRY);
    EXPECT_EQ(ModeA(), Mode::EXIT);
    Walk({0, 0, 25});  // turns back: leaves entryB outward
    EXPECT_FALSE(rails->isRailing());
    EXPECT_EQ(ModeA(), Mode::NONE);
    EXPECT_EQ(ModeB(), Mode::NONE);

    Walk({0, 0, 20});
    // Leaving is judged by side: z 15 lies on the stretch side of the end at 20, so the rails stay
    // on, while z 25 above switched them off.
    Walk({0, 0, 15});  // leaves entryB inward, onto the stretch
    EXPECT_TRUE(rails->isRailing());
    Walk({0, 0, 0});  // the other end while on: ignored
    // Region A keeps the role it was given when the rails switched on.
    EXPECT_EQ(ModeA(), Mode::EXIT);
    Walk({0, 0, -5});  // out of entryA backwards along the path
    EXPECT_FALSE(rails->isRailing());
}

TEST_F(CameraRailsTest, LeavingTheFarEndOfACurvedRailAlongItsEndTangentStopsTheRails) {
    // Starts along +z, ends along +x: the far end's plane faces +x.
    BuildRails({{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, {{0, 6, -8}, {-8, 6, 10}, {10, 6, 18}});
    Walk({0, 0, 5});
    Walk({10, 0, 10});
    Walk({5, 0, 10});  // back onto the stretch: still on
    EXPECT_TRUE(rails->isRailing());
    Walk({10, 0, 10});
    // The step is (5, 0, 0). It points outward along the end's +x tangent but has no part along
    // the starting +z, so the direction must be taken at this end of the path.
    Walk({15, 0, 10});
    EXPECT_FALSE(rails->isRailing());
}

TEST_F(CameraRailsTest, OneRegionRunsTheRailsExactlyWhileTheHeroIsInside) {
    BuildStraightRails(false);
    // With one region the controller uses it for both entry and exit, and side no longer matters.
    EXPECT_EQ(rails->singleRegion.Get(), rails->entryA.Get());
    Walk({0, 0, 0});
    EXPECT_TRUE(rails->isRailing());
    // Leaves toward the path's inside, which would keep two-region rails running but ends this
    // one.
    Walk({0, 0, 5});
    EXPECT_FALSE(rails->isRailing());
    Walk({0, 0, 0});
    EXPECT_TRUE(rails->isRailing());
}

TEST_F(CameraRailsTest, ThePivotRampsUpAlongTheCameraPathAndLooksAtTheHero) {
    BuildStraightRails();
    Walk({0, 0, 0}, 1);
    EXPECT_FLOAT_EQ(rails->translationSmoothness, 0.75f);  // the ramp's first step
    Walk({0, 0, 10}, 1);
    // The ramp goes from 0.75 to 3 over the 1 s entry ease. One frame adds 2.25 / 60 = 0.0375,
    // giving about 0.79.
    EXPECT_NEAR(rails->translationSmoothness, 0.75f + 2.25f / 60.0f, 1e-3f);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(rails->translationSmoothness, 3.0f);
    EXPECT_FLOAT_EQ(rails->lookAtSmoothness, 3.0f);
    // The rate is now at its full value, but the pivot still needs time to close the distance to
    // the rail.
    StepSeconds(3.0f);
    const Vector3 pivot = rig->pivot->position();
    EXPECT_NEAR(pivot.x, 8.0f, 0.05f);
    EXPECT_NEAR(pivot.y, 6.0f, 0.05f);
    EXPECT_NEAR(rails->onBezierPoint().z, hero->transform().position().z, 0.01f);
    EXPECT_NEAR(pivot.z, rails->onBezierPoint().z, 0.05f);  // matched to the hero's point on its own path
    const Vector3 look = (rig->focusPosition() - pivot).normalized();
    // A dot product above 0.999 means the view is within about 2.6 degrees of the focus.
    EXPECT_GT(Vector3::Dot(rig->pivot->forward(), look), 0.999f);
    // While railing, the controls take their heading from the pivot, which does the turning here.
    EXPECT_NEAR(pc->InputAngle, rig->pivot->eulerAngles().y, 1e-3f);
}

TEST_F(CameraRailsTest, MixModeLooksHalfwayBetweenTheHerosPathAndTheFocus) {
    BuildStraightRails();
    rails->followMode = CameraOnRailsController::FollowMode::MIX;
    Walk({0, 0, 0});
    Walk({4, 0, 10});  // off the path, 4 to the side
    const Vector3 onPath(0, 0, hero->transform().position().z);
    // The midpoint of the two. A path point at x 0 and a focus at x 4 would give x 2.
    const Vector3 expected = (onPath + rig->focusPosition()) * 0.5f;
    const Vector3 mix = rails->GetMixPosition();
    EXPECT_NEAR(mix.x, expected.x, 0.01f);
    EXPECT_NEAR(mix.z, expected.z, 0.01f);
    EXPECT_NEAR(rails->GetPathPosition().x, 0.0f, 0.01f);
}

TEST_F(CameraRailsTest, LeavingTheRailsKeepsTheViewAndRampsThePivotBackToTheRigsRate) {
    BuildStraightRails();
    Walk({0, 0, 0});
    Walk({0, 0, 18}, 1);
    StepSeconds(2.0f);
    Walk({0, 0, 20}, 1);
    // Taken on the last frame before the exit, as the reference for the jump check.
    const Vector3 railPivot = rig->pivot->position();
    hero->transform().SetPosition({0, 0, 25});
    StepFrames(1);
    ASSERT_FALSE(rails->isRailing());
    // Half a unit leaves room for the first frame of the return but not for a snap to the rig's
    // offset.
    EXPECT_NEAR(Vector3::Distance(rig->pivot->position(), railPivot), 0.0f, 0.5f);  // no jump
    // The rig's own pivot rate restarts low and climbs to 3 over the 1 s exit ease, which softens
    // the way back.
    EXPECT_NEAR(rig->currentPivotSmoothness, 0.75f, 0.05f);
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(rig->currentPivotSmoothness, 3.0f);
    StepSeconds(3.0f);
    // Local to the rig, where the default look has height 22 and distance -18.
    EXPECT_NEAR(rig->pivot->localPosition().y, 22.0f, 0.05f);  // back at its offset
    EXPECT_NEAR(rig->pivot->localPosition().z, -18.0f, 0.05f);
}

}  // namespace
}  // namespace gloam::testing
