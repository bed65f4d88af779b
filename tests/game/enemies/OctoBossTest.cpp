#include <gtest/gtest.h>

#include <stdexcept>

#include "game/enemies/EnemyMeleeAttack.h"
#include "game/enemies/OctoBossMeleeAttack.h"
#include "game/enemies/OctoBossMeleeAttackInWavesState.h"
#include "game/enemies/WaveAttackController.h"
#include "tests/game/enemies/TestEnemy.h"

namespace gloam::testing {
namespace {

class OctoBossTest : public EnemyFixture {
protected:
    OctoBossTest() { BuildNavMesh(); }

    template <class Melee>
    Melee& Armed(TestEnemy& boss) {
        auto& melee = boss.gameObject().AddComponent<Melee>();
        melee.attackType = AttackType::Melee;
        melee.enemyDamage = SimpleAttackDamageStat("Whirl", 4, 4);
        melee.meleeMask = 1 << kHeroLayer;
        return melee;
    }
};

// A melee controller whose component is not the whirl refuses the state's entry with its message, and
// leaving the state afterwards stops what was started without touching the missing whirl.
TEST_F(OctoBossTest, TheMeleeWaveStateRefusesAPlainSwingAndLeavesCleanlyAfterwards) {
    MakeHero(Vector3(0, 0, 3));
    TestEnemy& boss = MakeTestEnemy(Vector3(0, 0, 0), {});
    Armed<EnemyMeleeAttack>(boss);
    auto& controller = boss.gameObject().AddComponent<WaveAttackController>();
    StepFrames(1);
    OctoBossMeleeAttackInWavesState state(boss, controller);
    try {
        state.OnEnter();
        ADD_FAILURE() << "entered with a plain swing";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "OctoBoss melee wave attack does not use OctoBossMeleeAttack component!");
    }
    state.OnExit();
    EXPECT_TRUE(controller.IsDone());
}

// A hero standing in the whirl takes 1, 1.5, 2 times the tick's damage on consecutive ticks; a tick outside
// sets the multiplier back to 1.
TEST_F(OctoBossTest, TheWhirlHurtsMoreForEveryTickTheHeroStaysInside) {
    TestHero& hero = MakeHero(Vector3(0, 0, 1.5f), 1000);
    TestEnemy& boss = MakeTestEnemy(Vector3(0, 0, 0), {});
    auto& whirl = Armed<OctoBossMeleeAttack>(boss);
    whirl.meleeRange = 1.0f;
    whirl.meleeTickTime = 0.1f;
    whirl.meleeStayMultiplierIncrement = 0.5f;
    StepFrames(2);
    auto tick = [&] {
        const float before = hero.hitPoints.currentValue();
        whirl.CheckMeleeHit(whirl.GetDamage());
        return before - hero.hitPoints.currentValue();
    };
    EXPECT_FLOAT_EQ(tick(), 4);
    EXPECT_FLOAT_EQ(tick(), 6);
    EXPECT_FLOAT_EQ(tick(), 8);
    hero.transform().SetPosition(Vector3(0, 0, 10));
    EXPECT_FLOAT_EQ(tick(), 0);
    hero.transform().SetPosition(Vector3(0, 0, 1.5f));
    EXPECT_FLOAT_EQ(tick(), 4);
}

}  // namespace
}  // namespace gloam::testing
