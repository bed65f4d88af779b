/*
 * Checks a Shield by sending it hits directly, with no attacker or pipeline around it. The fixture
 * assigns the bar, resistance table and hit sound before it steps a frame, so each test on that
 * shield starts from a full 100. Results are read from the Damage handed back, the remaining
 * amount and what the recording bar noted.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/combat/AttackTypeResistanceData.h"
#include "game/combat/Shield.h"
#include "game/foundation/EventManager.h"
#include "tests/game/combat/CombatFixture.h"

namespace gloam::testing {
namespace {

class ShieldTest : public CombatFixture {
protected:
    ShieldTest() {
        engine::GameObject& enemy = Create("Enemy");
        bar = &Create("ShieldBar").AddComponent<RecordingShieldBar>();
        shield = &enemy.AddComponent<Shield>();
        shield->shieldBar = InterfaceOf<IShieldBar>(*bar);
        shield->resistanceTable = std::make_shared<AttackTypeResistanceData>();
        shield->resistanceTable->resistances = {{AttackType::Melee, 50}};
        shield->resistanceTable->RunCreationHooks();
        shield->onHitSFX = {clank};
        StepFrames(1);
    }

    // Hits are melee by default and the fixture's table halves melee, so Hit(40) comes back as 20.
    std::shared_ptr<Damage> Hit(float amount, AttackType type = AttackType::Melee) {
        return shield->TakeShieldDamage(std::make_shared<Damage>(amount, false, type));
    }

    AudioClipPlayer::Clip clank = MakeClip("Clank");
    RecordingShieldBar* bar = nullptr;
    Shield* shield = nullptr;
};

TEST_F(ShieldTest, DrainsByTheScaledHitAndAbsorbsNothing) {
    EXPECT_FLOAT_EQ(shield->ShieldAmount(), 100);
    EXPECT_FLOAT_EQ(bar->progress, 1);
    EXPECT_FLOAT_EQ(Hit(40)->Amount, 20);
    EXPECT_FLOAT_EQ(shield->ShieldAmount(), 80);
    EXPECT_FLOAT_EQ(bar->progress, 0.8f);
    // A negative hit is scaled as well, but it must not refill the shield.
    EXPECT_FLOAT_EQ(Hit(-5)->Amount, -2.5f);
    EXPECT_FLOAT_EQ(shield->ShieldAmount(), 80);

    shield->SetShieldAmount(10);
    // Ranged has no entry in the table, so all 25 count. The 10 left stop at 0, and the returned
    // amount is not lowered by them.
    EXPECT_FLOAT_EQ(Hit(25, AttackType::Ranged)->Amount, 25);
    EXPECT_FLOAT_EQ(shield->ShieldAmount(), 0);
}

TEST_F(ShieldTest, WithoutAResistanceTableTheWholeHitDrains) {
    shield->resistanceTable = nullptr;
    EXPECT_FLOAT_EQ(Hit(30)->Amount, 30);
    EXPECT_FLOAT_EQ(shield->ShieldAmount(), 70);
}

TEST_F(ShieldTest, PlaysAtMostTwoHitSoundsAFrame) {
    Hit(1);
    Hit(1);
    Hit(1);
    EXPECT_EQ(Playing(clank), 2);
    StepFrames(1);
    Hit(1);
    // The count includes the first two clips, so one more hit in a new frame makes three.
    EXPECT_EQ(Playing(clank), 3);
}

TEST_F(ShieldTest, ShowsAfterHitsAndFocusUntilBroken) {
    EXPECT_FALSE(shield->ShowShieldUp());
    Hit(10);
    StepFrames(1);
    EXPECT_TRUE(shield->ShowShieldUp());
    StepSeconds(1.05f);
    EXPECT_FALSE(shield->ShowShieldUp());

    EventManager::TriggerEvent(EventManager::EnemyFocused, EventParam(Ref<engine::GameObject>(&Create("Hero")),
                                                                       Ref<engine::GameObject>(&shield->gameObject())));
    StepFrames(1);
    EXPECT_TRUE(shield->ShowShieldUp());
    EventManager::TriggerEvent(EventManager::EnemyFocused, EventParam::Empty());
    StepFrames(1);
    EXPECT_FALSE(shield->ShowShieldUp());

    // This hit alone would keep the shield shown through the next frame, so the false below comes
    // from the break.
    Hit(10);
    shield->ShieldBreak(true);
    EXPECT_EQ(bar->breaks, 1);
    StepFrames(1);
    EXPECT_FALSE(shield->ShowShieldUp());
}

TEST_F(ShieldTest, RefillRoundsHalvesToEven) {
    shield->shieldRefillPercentage = 12.5f;
    shield->RefillShield();
    EXPECT_FLOAT_EQ(shield->ShieldAmount(), 12);
    EXPECT_EQ(bar->shows, 1);
    // A refill sets the amount and does not add to it: 13.5 rounds to 14 whatever was left.
    shield->shieldRefillPercentage = 13.5f;
    shield->RefillShield();
    EXPECT_FLOAT_EQ(shield->ShieldAmount(), 14);
}

TEST_F(ShieldTest, WithoutABarTheGaugeStaysEmpty) {
    auto& bare = Create("Bare").AddComponent<Shield>();
    StepFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Shield Bar not assigned to Shield script!"));
    EXPECT_FLOAT_EQ(bare.ShieldAmount(), 0);
}

}  // namespace
}  // namespace gloam::testing
