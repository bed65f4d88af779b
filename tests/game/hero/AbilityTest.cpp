/*
 * Drives hero abilities through the events they react to and checks what changes on the hero:
 * critical chance, melee power, energy, or the attack in the melee slot. The constructor builds
 * the hero; a test then adds an ability, switches it on and causes its trigger by a broadcast, a
 * kill or an invoked attackCompleted. No real swing is needed, since completing an attack is just
 * that callback.
 */
#include <gtest/gtest.h>

#include "game/hero/AbilityOnAttacksManager.h"
#include "game/hero/AlternateAttackRefundAbility.h"
#include "game/hero/CriticalEvasionAbility.h"
#include "game/hero/SwordSpecialistAbility.h"
#include "tests/game/hero/AbilityFixture.h"

namespace gloam::testing {
namespace {

class AbilityTest : public AbilityFixture {
protected:
    AbilityTest() {
        SetGameplayType(GameplayType::PC);
        // Has to be set before GiveAbility is called, which attaches the ability to this hero's
        // transform; the base fixture leaves it null.
        hero = &MakeHero();
    }
};

TEST_F(AbilityTest, AnAbilityIsFoundByItsExactClassOnly) {
    auto& specialist = GiveAbility<SwordSpecialistAbility>();
    EXPECT_EQ(hero->GetAbility<SwordSpecialistAbility>(), &specialist);
    // A lookup by another class gives null, never the specialist that is present.
    EXPECT_EQ(hero->GetAbility<AttackSpecialistAbility>(), nullptr);
    EXPECT_EQ(hero->GetAbility<CriticalEvasionAbility>(), nullptr);
}

// Switched on before or after its first frame, an ability reacts once; switching it on again changes nothing.
TEST_F(AbilityTest, SwitchingOnTwiceListensOnce) {
    auto& evasion = GiveAbility<CriticalEvasionAbility>();
    evasion.isActive.SetValue(true);
    StepFrames(2);
    evasion.isActive.SetValue(true);
    UserRangedAttack* gun = hero->attackManager->GetActiveRanged();
    ASSERT_NE(gun, nullptr);
    for (int dodge = 0; dodge < 2; ++dodge) {
        EventManager::TriggerEvent(EventManager::CharacterDodgedAttack, EventParam(&hero->gameObject(), {}));
    }
    EXPECT_FLOAT_EQ(gun->criticalChance.currentValue(), 1.0f);  // added once for two dodges
    Target& enemy = MakeTarget("Enemy", {0, 0, 3});
    // A ranged critical hit uses up the bonus and the chance falls back to 0.
    enemy.TakeDamage(HeroHit(5, AttackType::Ranged, true), std::nullopt, 1.0f);
    EXPECT_FLOAT_EQ(gun->criticalChance.currentValue(), 0.0f);
}

TEST_F(AbilityTest, TheSwordSpecialistGrowsByTheLevelValueAndALevelUpChangesTheGrowth) {
    auto& specialist = GiveAbility<SwordSpecialistAbility>();
    StepFrames(2);
    const StatModifier level1("SwordSpecialist", 0.05f, ModifierType::Percentage, ModifierDuration::Permanent);
    specialist.Setup(AttackType::Melee, level1, 3);
    specialist.isActive.SetValue(true);
    // Three melee kills at 0.05 each make 0.15. The ranged kill after them adds nothing, as the
    // ability was set up for melee.
    for (int kill = 0; kill < 3; ++kill) Kill(MakeTarget("Enemy", {0, 0, 3}));
    Kill(MakeTarget("ShotEnemy", {0, 0, 3}), AttackType::Ranged);
    ASSERT_NE(hero->meleePower.GetModifier("SwordSpecialist"), nullptr);
    EXPECT_NEAR(hero->meleePower.GetModifier("SwordSpecialist")->value, 0.15f, 1e-5f);
    // The new value applies to later kills only. What has already grown is kept, so the next kill
    // gives 0.15 + 0.1 = 0.25.
    specialist.Setup(AttackType::Melee, StatModifier("SwordSpecialist", 0.1f, ModifierType::Percentage, ModifierDuration::Permanent), 3);
    Kill(MakeTarget("Enemy", {0, 0, 3}));
    EXPECT_NEAR(hero->meleePower.GetModifier("SwordSpecialist")->value, 0.25f, 1e-5f);
    // Growth changes the one modifier in place; a modifier per kill would pile up in this list. A
    // base of 10 raised by 25 percent gives the 12.5 below.
    EXPECT_EQ(hero->meleePower.modifiers.size(), 1u);
    EXPECT_NEAR(hero->meleePower.currentValue(), 12.5f, 1e-4f);
}

TEST_F(AbilityTest, TheAlternateRefundGivesEnergyBackOncePerAlternateAttack) {
    auto& refund = GiveAbility<AlternateAttackRefundAbility>();
    alternate->attackType = AttackType::Alternate;
    StepFrames(2);
    refund.isActive.SetValue(true);
    ASSERT_EQ(refund._attack.Get(), alternate);
    hero->energyPoints.SetCurrentValue(50);
    const float cost = alternate->EnergyNeeded();
    Kill(MakeTarget("A", {0, 0, 3}), AttackType::Alternate);
    Kill(MakeTarget("B", {0, 0, 3}), AttackType::Alternate);
    // Two kills by the same attack pay back its cost once, and energy stops at its maximum of 100.
    EXPECT_FLOAT_EQ(hero->energyPoints.currentValue(), std::min(100.0f, 50 + cost));
    // Completing the attack arms the refund again. Energy is set back to 50 so that the next kill
    // can be measured against the same sum.
    alternate->attackCompleted.Invoke(alternate);
    hero->energyPoints.SetCurrentValue(50);
    Kill(MakeTarget("C", {0, 0, 3}), AttackType::Alternate);
    EXPECT_FLOAT_EQ(hero->energyPoints.currentValue(), std::min(100.0f, 50 + cost));
}

// The ability's attack is a second sword that stands in for the melee slot every third swing.
TEST_F(AbilityTest, EveryThirdCompletedAttackArmsTheAbilityAttackForTheNextOne) {
    auto& manager = hero->gameObject().AddComponent<AbilityOnAttacksManager>();
    StepFrames(2);
    PlayerAttacksManager& attacks = *hero->attackManager;
    // The manager takes ownership of the ability, so the test reads it back through activeAbility.
    manager.ActivateAbility(std::make_unique<AbilityOnAttacksPerformed>(AttackType::Melee, 3, fireSword), *hero);
    AbilityOnAttacksPerformed& ability = *manager.activeAbility();
    for (int swing = 1; swing <= 2; ++swing) {
        sword->attackCompleted.Invoke(sword);
        EXPECT_EQ(attacks.GetActiveAttackByType(AttackType::Melee), sword) << swing;
    }
    // The third completion reaches the count of 3 and puts the fire sword into the melee slot.
    sword->attackCompleted.Invoke(sword);
    EXPECT_TRUE(ability.abilityStrikePending());
    EXPECT_EQ(attacks.GetActiveAttackByType(AttackType::Melee), fireSword);
    sword->attackCompleted.Invoke(sword);  // ignored while the strike is pending
    // Only the ability's own attack ends the strike. It returns the slot to the sword and leaves
    // the count at 0, so neither the ignored swing nor the strike counts toward the next round.
    fireSword->attackCompleted.Invoke(fireSword);
    EXPECT_FALSE(ability.abilityStrikePending());
    EXPECT_EQ(ability.attacksPerformed(), 0);
    EXPECT_EQ(attacks.GetActiveAttackByType(AttackType::Melee), sword);
}

}  // namespace
}  // namespace gloam::testing
