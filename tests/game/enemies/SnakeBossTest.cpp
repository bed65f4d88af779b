#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/core/ObjectQueries.h"
#include "engine/timeline/Sequencer.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/combat/Bullet.h"
#include "game/effects/BlastRing.h"
#include "game/enemies/Enemy360Attack.h"
#include "game/enemies/EnvironmentShield.h"
#include "game/enemies/RangedAttackInWavesState.h"
#include "game/enemies/SnakeBossAssistantCharacter.h"
#include "game/enemies/SnakeBossCharacter.h"
#include "game/enemies/ShowHideState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/WaitForTimelineState.h"
#include "game/world/TimelineController.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/enemies/RosterSupport.h"

namespace gloam::testing {
namespace {

class SnakeBossTest : public EnemyFixture {
protected:
    SnakeBossTest() { BuildNavMesh(); }

    SnakeBossCharacter& Boss() {
        MakeHero(Vector3(0, 0, 0));
        return Spawn<SnakeBossCharacter>("prefabs/SnakeBoss", Vector3(0, 0, 12), engine::Quaternion::Euler(0, 180, 0));
    }

    // The shipped intro on a cutscene object of its own, as an arena places it.
    engine::Sequencer& MakeIntro() {
        engine::GameObject& cutscene = Create("Intro");
        cutscene.SetActive(false);
        auto& player = cutscene.AddComponent<engine::Sequencer>();
        player.clip = app().GetService<engine::AssetDatabase>().Load<engine::TimelineAsset>("assets/cutscenes/SnakeBossIntro");
        cutscene.AddComponent<TimelineController>().timelineDirector = &player;
        cutscene.SetActive(true);
        return player;
    }

    bool UntilWaves(SnakeBossCharacter& boss, float seconds) {
        return StepUntil([&] { return In<RangedAttackInWavesState>(boss); }, static_cast<int>(seconds * 60));
    }
};

// The shipped boss hides, shows itself after its first wait and plays waves; one hit from full to below a
// third moves it to stage 2 only, shielded; its assistant comes out of a side hole after the spawn delay;
// the assistant's death breaks the shield, and the next reacting hit goes straight to stage 3.
TEST_F(SnakeBossTest, StagesFollowTheHitPointsAndTheAssistantsBreakTheShield) {
    SnakeBossCharacter& boss = Boss();
    StepFrames(2);
    EXPECT_TRUE(In<ShowHideState>(boss) || In<StayState>(boss)) << "hidden, then its first wait";
    ASSERT_TRUE(UntilWaves(boss, 5));
    EXPECT_FALSE(boss.Invulnerable);
    EXPECT_FALSE(boss.shield->IsRaised());

    boss.TakeDamage(Hit(250), std::nullopt, 0);
    StepFrames(2);
    EXPECT_EQ(boss.currentStage, 2);
    EXPECT_TRUE(boss.Invulnerable);
    ASSERT_TRUE(StepUntil([&] { return !boss.AssistantSnakes().empty(); }, 6 * 60));
    engine::GameObject* assistant = boss.AssistantSnakes().front().Get();
    ASSERT_NE(assistant, nullptr);
    EXPECT_LT(Planar(assistant->transform().position(), boss.sideHoles[0]->position()), 0.5f);
    ASSERT_TRUE(StepUntil([&] { return boss.shield->IsRaised(); }, 3 * 60)) << "the boss reappears shielded";
    const float shielded = boss.hitPoints.currentValue();
    boss.TakeDamage(Hit(10, false), std::nullopt, 0);
    EXPECT_EQ(boss.hitPoints.currentValue(), shielded) << "no hit points lost behind the shield";

    assistant->GetComponent<SnakeBossAssistantCharacter>()->TakeDamage(Hit(500), std::nullopt, 0);
    StepFrames(2);
    EXPECT_FALSE(boss.Invulnerable);
    EXPECT_FALSE(boss.shield->IsRaised());
    StepFrames(60);
    EXPECT_TRUE(In<RangedAttackInWavesState>(boss)) << "the solo waves after the shield break";
    boss.TakeDamage(Hit(1), std::nullopt, 0);
    StepFrames(2);
    EXPECT_EQ(boss.currentStage, 3) << "its hit points were below the stage 3 threshold all along";
}

// With its intro cutscene the hidden boss plays the shipped clip at its own place, turned toward the hero,
// and waits for the clip's stop before its first wait; the waves come only after both.
TEST_F(SnakeBossTest, TheBossPlaysItsIntroCutsceneTurnedToTheHeroAndWaitsForItsStop) {
    MakeHero(Vector3(4, 0, 0));
    engine::Sequencer& player = MakeIntro();
    engine::GameObject& cutscene = player.gameObject();
    auto& boss = Spawn<SnakeBossCharacter>("prefabs/SnakeBoss", Vector3(0, 0, 12), engine::Quaternion::Euler(0, 180, 0));
    boss.startTimeline = &cutscene;
    StepFrames(3);
    ASSERT_TRUE(player.isPlaying());
    EXPECT_LT(Planar(cutscene.transform().position(), boss.transform().position()), 0.01f);
    EXPECT_GT(Vector3::Dot(cutscene.transform().forward(), Vector3(4, 0, -12).normalized()), 0.999f);
    EXPECT_TRUE(StepUntil([&] { return !player.isPlaying() || !In<WaitForTimelineState>(boss); }, 10 * 60));
    EXPECT_FALSE(player.isPlaying()) << "the boss waited for the whole clip";
    EXPECT_GE(player.clip->Duration(), 4.0);
    StepFrames(2);
    EXPECT_TRUE(In<StayState>(boss)) << "its first wait follows the clip";
    EXPECT_TRUE(UntilWaves(boss, boss.initialDelayTime + 1));
}

enum class BrokenIntro { Inactive, Disabled, WithoutClip };

std::string IntroName(BrokenIntro intro) {
    switch (intro) {
        case BrokenIntro::Inactive: return "Inactive";
        case BrokenIntro::Disabled: return "Disabled";
        case BrokenIntro::WithoutClip: return "WithoutClip";
    }
    return "";
}

class SnakeBossIntroTest : public SnakeBossTest, public ::testing::WithParamInterface<BrokenIntro> {};

// An intro that cannot play is skipped: the boss does not stay hidden waiting for a stop that never comes.
TEST_P(SnakeBossIntroTest, AnIntroThatCannotPlayIsSkipped) {
    engine::Sequencer& player = MakeIntro();
    if (GetParam() == BrokenIntro::Inactive) player.gameObject().SetActive(false);
    if (GetParam() == BrokenIntro::Disabled) player.SetEnabled(false);
    if (GetParam() == BrokenIntro::WithoutClip) player.clip = nullptr;
    SnakeBossCharacter& boss = Boss();
    boss.startTimeline = &player.gameObject();
    EXPECT_TRUE(UntilWaves(boss, boss.initialDelayTime + 1));
}

INSTANTIATE_TEST_SUITE_P(Intros, SnakeBossIntroTest,
                         ::testing::Values(BrokenIntro::Inactive, BrokenIntro::Disabled, BrokenIntro::WithoutClip),
                         [](const auto& info) { return IntroName(info.param); });

// The boss's blast all around it hurts a hero within its reach once a blast, however many frames the hero
// stays in it; its ring shows while it sweeps and hides after; the next blast, with the hero beyond its
// radius, leaves the hero alone.
TEST_F(SnakeBossTest, ItsBlastHurtsAHeroWithinReachOnceABlast) {
    TestHero& hero = MakeHero(Vector3(0, 0, 9));
    auto& boss = Spawn<SnakeBossCharacter>("prefabs/SnakeBoss", Vector3(0, 0, 12), engine::Quaternion::Euler(0, 180, 0));
    StepFrames(2);
    auto& blast = *boss.GetComponent<Enemy360Attack>();
    auto& ring = *blast.particleComponent->GetComponent<BlastRing>();
    blast.PerformSpecial({});
    EXPECT_TRUE(ring.ring->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return !ring.IsSweeping(); }, 120));
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 100 - blast.damageStat.highValue);
    StepFrames(30);
    EXPECT_FALSE(ring.ring->activeSelf());

    hero.transform().SetPosition(Vector3(0, 0, 12 - ring.radius - 1));
    const float before = hero.hitPoints.currentValue();
    blast.PerformSpecial({});
    ASSERT_TRUE(StepUntil([&] { return !ring.IsSweeping(); }, 120));
    EXPECT_EQ(hero.hitPoints.currentValue(), before);
}

// A raised shield bursts the hero's shots that touch it; a lowered one lets them through to the boss.
TEST_F(SnakeBossTest, ARaisedShieldBurstsShotsThatTouchIt) {
    SnakeBossCharacter& boss = Boss();
    ASSERT_TRUE(UntilWaves(boss, 5));
    boss.shield->SetActive(true);
    engine::GameObject& shot = engine::Instantiate(Template("prefabs/projectiles/HeroBullet"), Vector3(0, 1.5f, 6), engine::Quaternion::identity());
    shot.GetComponent<Bullet>()->SetupUsingDirection(Vector3::forward(), 1, 1, Hit(5), 20, 1, Attack::Tracking::Off(), nullptr, nullptr,
                                                     nullptr, {}, -1);
    StepFrames(40);
    EXPECT_FALSE(shot.activeSelf());
    EXPECT_EQ(boss.hitPoints.currentValue(), boss.hitPoints.maxValue());
}

// Fewer than two side holes is authored data the fight cannot run with: the boss refuses to start and says
// which field, instead of reading past the list when its assistants come.
TEST_F(SnakeBossTest, ABossWithoutTwoSideHolesRefusesToStartAndNamesTheField) {
    MakeHero(Vector3(0, 0, 0));
    engine::GameObject& copy = engine::Instantiate(Template("prefabs/SnakeBoss"), Vector3(0, 0, 12), engine::Quaternion::identity());
    auto& boss = *copy.GetComponent<SnakeBossCharacter>();
    boss.sideHoles.resize(1);
    StepFrames(3);
    EXPECT_TRUE(boss.MachineBroken());
    const auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("sideHoles"), std::string::npos) << errors.front();
    log.Clear();
}

}  // namespace
}  // namespace gloam::testing
