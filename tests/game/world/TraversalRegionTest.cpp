/*
 * Walks a hero through slow-walk, jump and hookshot regions and checks what each does to speed,
 * position, tap command or attack slot, and what is given back on leaving. LoadWithHero builds the
 * level and runs the test's callback to add the regions, so `hero` and `input` are usable only
 * after it and point into the level loaded last. Regions react to positions set by Walk, which
 * also steps the frames they need.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/animation/Animator.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/EventManager.h"
#include "game/input/PlayerInputHandler.h"
#include "game/world/HookshotRegion.h"
#include "game/world/JumpRegion.h"
#include "game/world/SlowWalkRegion.h"
#include "game/progression/PlayerState.h"
#include "tests/game/world/RegionFixture.h"

namespace {

using namespace gloam;
using engine::Vector3;

// The hero with a plain touch input handler, walked in and out of regions by position.
class TraversalRegionTest : public gloam::testing::RegionFixture {
protected:
    // The callback runs inside the level's load, after the player state, hero and input handler
    // exist. Calling this again replaces `hero` and `input`; pointers to regions of the earlier
    // level must not be used afterwards.
    template <class Build>
    void LoadWithHero(Build build) {
        LoadLevel([this, build] {
            Create("PlayerState").AddComponent<PlayerState>();
            hero = &MakeFighter<PlayerCharacter>("Hero", {0, 0, -10}, "Player");
            // The base that the expected speeds come from: a setting of -0.5 gives 4 × (1 - 0.5) =
            // 2, and 0.5 gives 4 × (1 + 0.5) = 6.
            hero->movementSpeed = MovementSpeedStat("MovementSpeed", 4.0f);
            input = &hero->gameObject().AddComponent<PlayerInputHandler>();
            hero->mobileInputHandler.gameObject = hero->gameObject();
            build();
        });
        StepFrames(2);
    }

    float Speed() { return hero->movementSpeed.currentValue(); }

    PlayerCharacter* hero = nullptr;
    PlayerInputHandler* input = nullptr;
};

// The value is added to the percentage sum as stored content has it: 0.5 is half again as fast, and a region
// slows the hero only with a negative value.
TEST_F(TraversalRegionTest, OverlappingSlowWalksApplyTheFirstEnteredAndEndWhenTheHeroLeavesTheLast) {
    SlowWalkRegion* first = nullptr;
    SlowWalkRegion* second = nullptr;
    LoadWithHero([&] {
        first = &MakeRegion<SlowWalkRegion>("SlowA", {0, 0, 0}, {2, 2, 2});
        first->speedMultiplier = -0.5f;
        second = &MakeRegion<SlowWalkRegion>("SlowB", {1.5f, 0, 0}, {2, 2, 2});
        second->speedMultiplier = 0.5f;
    });
    // The boxes cover x from -1 to 1 and from 0.5 to 2.5, and the hero's sphere has a radius of
    // 0.3. At x 0 it reaches 0.3 and touches the first alone; at 0.75 it spans 0.45 to 1.05 and
    // touches both; at 2.2 it starts at 1.9 and touches the second alone.
    Walk(*hero, {0, 0, 0});
    EXPECT_FLOAT_EQ(Speed(), 2.0f) << "-0.5 halves the speed";
    Walk(*hero, {0.75f, 0, 0});
    EXPECT_EQ(SlowWalkRegion::SlowRegionsOccupied(), 2);
    // If both settings were added, -0.5 and 0.5 would cancel and the speed would be 4.
    EXPECT_FLOAT_EQ(Speed(), 2.0f) << "the first region's setting holds";
    Walk(*hero, {2.2f, 0, 0});
    EXPECT_EQ(SlowWalkRegion::SlowRegionsOccupied(), 1);
    // The setting outlasts its own region: the hero now stands in the second alone, yet keeps 2
    // and does not change to 6.
    EXPECT_FLOAT_EQ(Speed(), 2.0f) << "still inside one";
    Walk(*hero, {5, 0, 0});
    EXPECT_EQ(SlowWalkRegion::SlowRegionsOccupied(), 0);
    EXPECT_FLOAT_EQ(Speed(), 4.0f);

    // With the count back at zero this is a first entry again, so the second region's own setting
    // applies.
    Walk(*hero, {2.5f, 0, 0});
    EXPECT_FLOAT_EQ(Speed(), 6.0f) << "0.5 read as a percentage: half again as fast";
}

TEST_F(TraversalRegionTest, ASlowWalkLeftByALevelLoadIsNotCountedInTheNextLevel) {
    LoadWithHero([&] { MakeRegion<SlowWalkRegion>("Slow", {0, 0, 0}).speedMultiplier = -0.5f; });
    Walk(*hero, {0, 0, 0});
    ASSERT_EQ(SlowWalkRegion::SlowRegionsOccupied(), 1);
    // The level reloads (a checkpoint restart) with the hero still inside: no exit is ever heard.
    LoadWithHero([&] { MakeRegion<SlowWalkRegion>("Slow", {0, 0, 0}).speedMultiplier = -0.5f; });
    // The count is static and so not tied to a level's objects. It has to be zero before the
    // hero's first step into the new region, or that entry would pass for an overlap with a region
    // that is gone.
    EXPECT_EQ(SlowWalkRegion::SlowRegionsOccupied(), 0);
    Walk(*hero, {0, 0, 0});
    EXPECT_FLOAT_EQ(Speed(), 2.0f) << "the region slows the hero of the new level";
}

struct JumpCase {
    const char* name;
    float delay;
    float duration;
};

class JumpRegionTest : public TraversalRegionTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(JumpRegionTest, TheNextTapInsideLeapsTheHeroOntoTheLandingAndSpendsThePad) {
    JumpRegion* pad = nullptr;
    LoadWithHero([&] {
        pad = &MakeRegion<JumpRegion>("Pad", {0, 0, 0});
        auto& landing = Create("Landing");
        landing.transform().SetPosition({0, 0, 12});
        pad->landingTarget = landing.transform();
        pad->jumpCSS = engine::DataAsset::Create<EaseCSS>();
        pad->jumpCSS->delay = AmountFloatVar(GetParam().delay);
        pad->jumpCSS->duration = AmountFloatVar(GetParam().duration);
        // A straight line from (0, 0) to (1, 1) makes progress along the jump equal to the share
        // of time passed.
        pad->jumpCSS->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    });
    Walk(*hero, {0, 0, 0});
    ASSERT_TRUE(input->overrideTapCommand) << "the tap is the jump's while inside";
    Walk(*hero, {0, 0, -10});
    EXPECT_FALSE(input->overrideTapCommand) << "leaving gives the tap back";
    Walk(*hero, {0, 0, 0});
    input->Tap();
    EXPECT_FALSE(pad->isInteractable()) << "spent";
    float peak = 0.0f;
    // The movement lock marks the jump: it has to be on from the tap and comes off at the landing,
    // which ends the wait. The height is read before the lock is tested, so the last frame counts
    // too.
    StepUntil([&] {
        peak = std::max(peak, hero->transform().position().y);
        return !hero->MovementLock();
    }, 300);
    Vector3 landed = hero->transform().position();
    // The ZeroLength case is why this is here: time passed divided by a duration of 0 can give a
    // NaN, which would then end up in the hero's position.
    EXPECT_FALSE(std::isnan(landed.x) || std::isnan(landed.y) || std::isnan(landed.z));
    EXPECT_EQ(landed, Vector3(0, 0, 12)) << "exactly on the landing";
    if (GetParam().duration > 0.0f) {
        // The arc starts and ends at height 0, so a top of 5 means a control point at 10. The
        // tolerance allows for frames that fall just beside the top. A jump of zero length has no
        // frames in the air and is left out.
        EXPECT_NEAR(peak, 5.0f, 0.1f) << "along an arc, half the control point's height at its top";
    }
    EXPECT_FALSE(input->Immobilized);
}

INSTANTIATE_TEST_SUITE_P(Timings, JumpRegionTest,
                         ::testing::Values(JumpCase{"Timed", 1.0f, 1.0f}, JumpCase{"ZeroLength", 0.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TraversalRegionTest, TheHookshotStaysInTheSlotWhileTheHeroIsInsideWhateverAttackEnds) {
    LoadWithHero([&] { MakeRegion<HookshotRegion>("Hook", {0, 0, 0}); });
    // An attack with a known id goes into the slot first, so the last check can tell giving it
    // back from merely clearing the slot.
    PlayerState::Instance()->ChangeAttack(AttackType::Alternate, 1);
    Walk(*hero, {0, 0, 0});
    EXPECT_EQ(PlayerState::Instance()->ActiveAttackIds().AlternateId, HookshotRegion::kHookshotId);
    // The event is sent by hand, without a swing, since the end of an attack is the moment at
    // which the slot could be set back too early.
    EventManager::TriggerEvent(EventManager::OnPlayerCharacterAttackEnded, EventParam::Empty());
    EXPECT_EQ(PlayerState::Instance()->ActiveAttackIds().AlternateId, HookshotRegion::kHookshotId)
        << "a swing's end inside the region keeps the hookshot";
    Walk(*hero, {0, 0, -10});
    EXPECT_EQ(PlayerState::Instance()->ActiveAttackIds().AlternateId, 1) << "leaving gives the old attack back";
}

}  // namespace
