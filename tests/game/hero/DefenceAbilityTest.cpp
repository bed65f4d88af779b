/*
 * Checks the abilities that keep damage off the hero or bring it back from death, using a single
 * enemy as the source of hits. Shields are wired up by hand and switched on, then the clock is
 * stepped to just before or just after a change is due, which leaves room for frame rounding.
 * Damage is measured through HitPointsAfterHit, and the invulnerable state is read from the hero's
 * flag.
 */
#include <gtest/gtest.h>

#include "game/hero/BubbleShield.h"
#include "game/hero/HeroInvulnerabilityShield.h"
#include "game/hero/InvulnerabilityShield.h"
#include "game/hero/ReviveAbility.h"
#include "tests/game/hero/AbilityFixture.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

class DefenceAbilityTest : public AbilityFixture {
protected:
    DefenceAbilityTest() {
        SetGameplayType(GameplayType::PC);
        hero = &MakeHero();
        enemy = &MakeTarget("Enemy", {0, 0, 3}, 1000.0f);
    }

    // Refills the hero to 100 before the hit, so each result stands alone: 100 means the hit was
    // cancelled, 80 that a hit of 20 went through.
    float HitPointsAfterHit(float amount) {
        hero->hitPoints.SetCurrentValue(100);
        HitHero(amount, *enemy);
        return hero->hitPoints.currentValue();
    }

    InvulnerabilityShield& MakeInvulnerabilityShield() {
        engine::GameObject& holder = engine::GameObject::Create("InvulnerabilityShield", hero->transform());
        auto& shield = holder.AddComponent<InvulnerabilityShield>();
        shield.target = hero;
        shield.shieldModel = &engine::GameObject::Create("ShieldModel", holder.transform());
        return shield;
    }

    Target* enemy = nullptr;
};

TEST_F(DefenceAbilityTest, EachBubbleChargeCancelsOneHitCompletely) {
    auto& bubble = GiveAbility<BubbleShield>();
    bubble.shieldVisual = &engine::GameObject::Create("Bubble", hero->transform());
    bubble.AddCharge();
    EXPECT_EQ(bubble.currentCharges, 0);  // not on yet
    bubble.isActive.SetValue(true);
    StepFrames(2);
    // Four charges are offered, but the bubble holds three at most.
    for (int charge = 0; charge < 4; ++charge) bubble.AddCharge();
    EXPECT_EQ(bubble.currentCharges, 3);
    EXPECT_TRUE(bubble.shieldVisual->activeSelf());
    for (int hit = 0; hit < 3; ++hit) EXPECT_FLOAT_EQ(HitPointsAfterHit(20), 100) << hit;
    EXPECT_FLOAT_EQ(HitPointsAfterHit(20), 80);
    // The visual outlasts the last charge for a moment, so it is given time to pop.
    StepSeconds(0.3f);
    EXPECT_FALSE(bubble.shieldVisual->activeSelf());  // popped
}

TEST_F(DefenceAbilityTest, TheInvulnerabilityCycleStartsOnAndALevelUpRestartsIt) {
    auto& cycle = hero->gameObject().AddComponent<HeroInvulnerabilityShield>();
    cycle.invulnerabilityShield = &MakeInvulnerabilityShield();
    StepFrames(2);
    cycle.SetIsActive(true);
    EXPECT_TRUE(hero->Invulnerable);
    // The shield is up for 3 seconds and down for 6. Measured from the start, the checks fall at
    // 3.05 (down), 9.05 (up again) and 12.05 (down).
    StepSeconds(3.05f);
    EXPECT_FALSE(hero->Invulnerable);
    StepSeconds(6.0f);
    EXPECT_TRUE(hero->Invulnerable);
    StepSeconds(3.0f);
    EXPECT_FALSE(hero->Invulnerable);
    cycle.duration = 4;
    // Switching on an active cycle starts it over with the shield up, even in the middle of a
    // pause. At 3.5 seconds the old length would have run out; at 4.1 the new one has.
    cycle.SetIsActive(true);  // the next level
    EXPECT_TRUE(hero->Invulnerable);
    StepSeconds(3.5f);
    EXPECT_TRUE(hero->Invulnerable);  // one cycle only, with the new length
    StepSeconds(0.6f);
    EXPECT_FALSE(hero->Invulnerable);
}

// Switched off while the shield is up, the cycle must not leave the hero invulnerable for good.
TEST_F(DefenceAbilityTest, StoppingTheCycleDuringItsShieldTakesTheShieldDown) {
    auto& cycle = hero->gameObject().AddComponent<HeroInvulnerabilityShield>();
    cycle.invulnerabilityShield = &MakeInvulnerabilityShield();
    StepFrames(2);
    cycle.SetIsActive(true);
    StepSeconds(1);
    cycle.SetIsActive(false);
    // Longer than a shield and a pause together, so a cycle that was still running would have come
    // round again.
    StepSeconds(20);
    EXPECT_FALSE(hero->Invulnerable);
    EXPECT_LT(HitPointsAfterHit(20), 100);
}

TEST_F(DefenceAbilityTest, ReviveBringsTheHeroBackOnceWithThreeQuartersAndAShortProtection) {
    auto& revive = GiveAbility<ReviveAbility>();
    StepFrames(2);
    HitHero(1000, *enemy);
    ASSERT_TRUE(hero->IsDead());
    // Created after the death, so that it records only what the revival causes.
    EventRecorder events;
    const engine::Vector3 enemyStart = enemy->transform().position();
    revive.Revive();
    // Revive works with a delay: the hero is still dead after 0.2 seconds and alive by 0.35.
    StepSeconds(0.2f);
    EXPECT_TRUE(hero->IsDead());
    StepSeconds(0.15f);
    EXPECT_FALSE(hero->IsDead());
    EXPECT_FLOAT_EQ(hero->hitPoints.currentValue(), 75);
    EXPECT_TRUE(hero->Invulnerable);
    EXPECT_EQ(events.Count(EventManager::PlayerCharacterRevived), 1);
    StepSeconds(0.5f);
    // The revival pushes the enemy away. Both distances are taken to the hero's present position,
    // so only the enemy's movement can make the difference.
    EXPECT_GT(engine::Vector3::Distance(enemy->transform().position(), hero->transform().position()),
              engine::Vector3::Distance(enemyStart, hero->transform().position()));
    // This is 3.35 seconds after the call, by which time the protection has run out; the last
    // count shows that no second revival followed.
    StepSeconds(2.5f);
    EXPECT_FALSE(hero->Invulnerable);
    EXPECT_EQ(events.Count(EventManager::PlayerCharacterRevived), 1);
}

}  // namespace
}  // namespace gloam::testing
