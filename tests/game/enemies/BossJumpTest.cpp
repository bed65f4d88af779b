#include <gtest/gtest.h>

#include <cmath>

#include "engine/navigation/NavMesh.h"
#include "game/enemies/JumpController.h"
#include "game/enemies/OctoBossJumpState.h"
#include "tests/game/enemies/TestEnemy.h"

namespace gloam::testing {
namespace {

class BossJumpTest : public EnemyFixture {
protected:
    JumpController& Jumper(Vector3 at) {
        engine::GameObject& object = Create("Jumper");
        object.transform().SetPosition(at);
        return object.AddComponent<JumpController>();
    }

    // Steps until the flight ends; whether it did within `seconds`.
    bool Fly(JumpController& jumper, float seconds = 3.0f) {
        return StepUntil([&] { return jumper.IsGrounded(); }, static_cast<int>(seconds * 60));
    }
};

struct ArcCase {
    const char* name;
    float startHeight;
    float targetHeight;
    float heightOffset;
    float apex;
    float gravity;
};

class BossJumpArcTest : public BossJumpTest, public ::testing::WithParamInterface<ArcCase> {};

// The arc peaks the offset above the higher end and reaches the target's height after the air time; an
// offset at or below zero still makes a finite arc, as high as the smallest offset allows.
TEST_P(BossJumpArcTest, TheArcPeaksAboveTheHigherEndWithAFiniteGravity) {
    const ArcCase& c = GetParam();
    JumpController& jumper = Jumper(Vector3(0, c.startHeight, 0));
    jumper.maxHeightOffset = c.heightOffset;
    jumper.Jump(Vector3(6, c.targetHeight, 0), Vector3::one());
    EXPECT_NEAR(jumper.MaxHeight(), c.apex, 1e-4f);
    EXPECT_NEAR(jumper.Gravity(), c.gravity, 1e-3f);
    ASSERT_TRUE(std::isfinite(jumper.Gravity()));
    const Vector3 velocity = jumper.CalculateVelocity();
    EXPECT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y) && std::isfinite(velocity.z));
}

INSTANTIATE_TEST_SUITE_P(Arcs, BossJumpArcTest,
                         ::testing::Values(ArcCase{"Level", 0, 0, 1, 1, 8}, ArcCase{"UpThree", 0, 3, 1, 4, 18},
                                           // h = H = 0.1: v = 0.4, g = 0.8.
                                           ArcCase{"ZeroOffset", 0, 0, 0, 0.1f, 0.8f},
                                           // Down from 3: h = 0.1, H = 3.1, v = 0.2 (1 + sqrt 31).
                                           ArcCase{"NegativeOffsetDown", 3, 0, -2, 3.1f, 0.2f * (1 + std::sqrt(31.0f)) * 0.2f * (1 + std::sqrt(31.0f)) / 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

// The flight ends short of the point (ground close below, late in the flight) and the body is put down exactly on the mesh
// point there, at the scale it reached on the way.
TEST_F(BossJumpTest, AJumpLandsExactlyOnTheReachableLandingPoint) {
    BuildNavMesh();
    JumpController& jumper = Jumper(Vector3(-4, 0, -4));
    jumper.Jump(Vector3(5, 0, 3), Vector3(2, 2, 2));
    StepFrames(10);
    EXPECT_FALSE(jumper.IsGrounded());
    EXPECT_GT(jumper.transform().position().y, 0.5f);
    ASSERT_TRUE(Fly(jumper));
    engine::NavMeshHit hit;
    ASSERT_TRUE(engine::NavMesh::SamplePosition(Vector3(5, 0, 3), hit, 1, engine::NavMesh::AllAreas));
    EXPECT_EQ(jumper.transform().position(), hit.position);
    EXPECT_GT(jumper.transform().localScale().x, 1.5f) << "grown on the way";
}

// The hero on the first candidate sends the boss to the second; moving away brings the first back; a hero
// standing on every candidate makes it take the one farthest from the hero, never the world origin.
TEST_F(BossJumpTest, TheLandingSpotAvoidsTheHeroAndNeverFallsBackToTheOrigin) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(6, 0, 0));
    engine::GameObject& first = Create("First");
    first.transform().SetPosition(Vector3(6, 0, 0));
    engine::GameObject& second = Create("Second");
    second.transform().SetPosition(Vector3(-6, 0, 6));
    OctoBossJumpState* jump = nullptr;
    TestEnemy& boss = MakeTestEnemy(Vector3(0, 0, -10), [&](TestEnemy& enemy) {
        jump = &enemy.StateMachine.Make<OctoBossJumpState>(enemy, enemy.animationEventDispatcher.Get(), Vector3::one(),
                                                           std::vector<engine::Ref<engine::Transform>>{&first.transform(), &second.transform()},
                                                           true);
        enemy.StateMachine.SetState(*jump);
    });
    boss.gameObject().AddComponent<JumpController>();
    StepFrames(2);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->LandTarget(), Vector3(-6, 0, 6));
    hero.transform().SetPosition(Vector3(0, 0, 12));
    StepFrames(2);
    EXPECT_EQ(jump->LandTarget(), Vector3(6, 0, 0));

    second.transform().SetPosition(Vector3(6.2f, 0, 0));
    OctoBossJumpState blocked(boss, nullptr, Vector3::one(), {&first.transform(), &second.transform()}, false);
    hero.transform().SetPosition(Vector3(6, 0, 0));
    StepFrames(1);
    EXPECT_EQ(blocked.GetLandingTarget(), Vector3(6.2f, 0, 0));

    boss.animationEventDispatcher->OnJumpChange(1);
    EXPECT_FALSE(boss.GetComponent<JumpController>()->IsGrounded());
    ASSERT_TRUE(StepUntil([&] { return boss.GetComponent<JumpController>()->IsGrounded(); }, 180));
    StepFrames(1);
    EXPECT_FALSE(jump->JumpDone()) << "only the clip's landing frame completes the state";
    boss.animationEventDispatcher->OnJumpChange(0);
    EXPECT_TRUE(jump->JumpDone());
}

}  // namespace
}  // namespace gloam::testing
