/*
 * Checks on the game's own prefabs that two training dummies and a mummy can be hit and killed,
 * yet stay in place and leave the hero unhurt. Each test builds the nav mesh and the hero before
 * it spawns enemies. Hit points and death are read straight after TakeDamage, while the state
 * machine's answer is read only after further frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/MummyCharacter.h"
#include "game/enemies/TakeDamageState.h"
#include "game/enemies/TrainingDummyArmoredCharacter.h"
#include "game/enemies/TrainingDummyCharacter.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/enemies/RosterSupport.h"

namespace gloam::testing {
namespace {

class TrainingDummyTest : public EnemyFixture {};

TEST_F(TrainingDummyTest, DummiesFlinchForTheirTimeAtEachHitAndNeverMoveOrAttack) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 1.2f));
    for (const char* prefab : {"prefabs/TrainingDummy", "prefabs/TrainingDummyArmored"}) {
        SCOPED_TRACE(prefab);
        auto& dummy = Spawn<TrainingDummyCharacter>(prefab, Vector3(0, 0, 0));
        StepFrames(2);
        EXPECT_TRUE(In<IdleState>(dummy));
        dummy.TakeDamage(Hit(5), std::nullopt, 0);
        StepFrames(1);
        EXPECT_TRUE(In<TakeDamageState>(dummy));
        // The second hit lands about 0.22 s into the first flinch. At the next check 0.43 s have
        // passed since the first hit but only 0.22 s since the second, and 0.15 s later the dummy
        // is idle, so one flinch lasts between about 0.22 and 0.37 s.
        StepSeconds(0.2f);
        dummy.TakeDamage(Hit(5), std::nullopt, 0);
        StepFrames(1);
        StepSeconds(0.2f);
        EXPECT_TRUE(In<TakeDamageState>(dummy)) << "a hit during the flinch restarts it";
        StepSeconds(0.15f);
        EXPECT_TRUE(In<IdleState>(dummy));

        dummy.Interruptible = false;
        dummy.TakeDamage(Hit(5), std::nullopt, 0);
        StepFrames(2);
        EXPECT_TRUE(In<IdleState>(dummy)) << "no flinch while not interruptible";
        dummy.Interruptible = true;
        // No frame runs between these two calls, so the state machine never sees an interruptible
        // dummy with the ignored hit still flagged.
        dummy.ConsumeDamageTakenFlag();

        StepSeconds(2);
        EXPECT_LT(Planar(dummy.transform().position(), Vector3::zero()), 0.01f);
        EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 100);
        dummy.TakeDamage(Hit(1000), std::nullopt, 0);
        EXPECT_TRUE(dummy.IsDead());
        // The next prefab spawns at the same point before the same hero, so the dead dummy gets
        // three seconds first.
        StepSeconds(3);
    }
}

TEST_F(TrainingDummyTest, TheArmouredDummyTakesLessFromEachHit) {
    BuildNavMesh();
    MakeHero(Vector3(0, 0, 5));
    auto& plain = Spawn<TrainingDummyCharacter>("prefabs/TrainingDummy", Vector3(-2, 0, 0));
    auto& armoured = Spawn<TrainingDummyArmoredCharacter>("prefabs/TrainingDummyArmored", Vector3(2, 0, 0));
    StepFrames(2);
    plain.TakeDamage(Hit(20), std::nullopt, 0);
    armoured.TakeDamage(Hit(20), std::nullopt, 0);
    // The plain dummy is the control: it loses the full 20, so any smaller loss on the other comes
    // from its armour.
    EXPECT_FLOAT_EQ(plain.hitPoints.maxValue() - plain.hitPoints.currentValue(), 20);
    EXPECT_LT(armoured.hitPoints.maxValue() - armoured.hitPoints.currentValue(), 20);
}

TEST_F(TrainingDummyTest, AMummyFailsItsSetUpStandsStillAndCanBeKilled) {
    BuildNavMesh();
    TestHero& hero = MakeHero(Vector3(0, 0, 1.5f));
    auto& mummy = Spawn<MummyCharacter>("prefabs/Mummy", Vector3(0, 0, 0));
    StepFrames(2);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Error).empty()) << "a mummy in a level is no error of the run";
    std::vector<std::string> warnings = log.Messages(engine::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("not implemented"), std::string::npos) << warnings[0];
    log.Clear();
    EXPECT_TRUE(mummy.MachineBroken());
    // The failed set-up leaves no current state, yet sight and damage go on working without one,
    // as the checks below show.
    EXPECT_EQ(mummy.StateMachine.GetCurrentState(), nullptr);
    StepSeconds(2);
    EXPECT_TRUE(mummy.InCombat()) << "it still sees the hero";
    EXPECT_LT(Planar(mummy.transform().position(), Vector3::zero()), 0.01f);
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 100);
    mummy.TakeDamage(Hit(1000), std::nullopt, 0);
    EXPECT_TRUE(mummy.IsDead());
}

}  // namespace
}  // namespace gloam::testing
