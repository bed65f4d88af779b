/*
 * Exercises the hero's swords in a simulated scene: damage rolls, hits on several targets,
 * per-sword effects, switching of the active sword and the in-combat state. A typical test places
 * targets, steps a couple of frames, picks a sword through Wield, swings through Swing and then
 * reads hit points, debuffs or recorded events. Nothing happens between steps, so the frames
 * stepped between placing, wielding and swinging are part of each scenario. The recorder gathers
 * events from the whole test, and its counts are therefore totals and not counts per swing.
 */
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "game/hero/SwordReparentHack.h"
#include "game/hero/UserMeleeAttackFireSword.h"
#include "game/hero/UserMeleeAttackLifestealSword.h"
#include "game/hero/UserMeleeAttackStormSword.h"
#include "tests/game/hero/HeroFixture.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

class HeroSwordTest : public HeroFixture {
protected:
    // The member initializers below run before this body, so the hero already exists when the
    // gameplay type becomes PC.
    HeroSwordTest() { SetGameplayType(GameplayType::PC); }

    PlayerCharacter& hero = MakeHero();
    EventRecorder events;

    // Switches the melee slot to the sword of that id, as the player state does.
    void Wield(int meleeId) { playerState->SetActiveAttackIds({0, meleeId, 0, 1}); }

    // The 0.3 seconds stepped after the call give the hit time to land, so a caller can read its
    // results at once.
    void Swing() {
        hero.InvokeMelee();
        StepSeconds(0.3f);
    }

    // Compares only the end of the name, so whatever precedes "Burn" or "Zap" does not matter. A
    // target without debuffs gives false.
    static bool HasDebuffEndingWith(const Character& target, const std::string& suffix) {
        for (const auto& debuff : target.debuffs->elements) {
            if (debuff->name.ends_with(suffix)) return true;
        }
        return false;
    }
};

TEST_F(HeroSwordTest, TheDamageStatRollsAroundThePowerAndCopiesWithItsOwner) {
    HeroAttackDamageStat stat;
    stat.baseValue.statType = DeriveBaseFromPowerStat::StatType::MP;
    stat.baseValue.playerCharacter = &hero;
    hero.meleePower = ConstantCharacterStat("MeleePower", 10);
    EXPECT_FLOAT_EQ(stat.LowValue(), 9);
    EXPECT_FLOAT_EQ(stat.HighValue(), 11);
    // With a power of 10 the roll spans 0.9 to 1.1 times that: 9 may come up, 11 may not. Fifty
    // draws make a roll outside the range likely to show.
    for (int i = 0; i < 50; ++i) {
        const float roll = stat.currentValue();
        EXPECT_GE(roll, 9.0f);
        EXPECT_LT(roll, 11.0f);
    }
    // An additional value of 4 with multipliers 0.5 and 1.5 spans 2 to 6. It joins the base before
    // the modifier scales the sum, so the bounds become (9 + 2) * 1.5 = 16.5 and (11 + 6) * 1.5 =
    // 25.5.
    stat.additionalValues.emplace_back(0.5f, 1.5f);
    stat.additionalValues.back().singleValue = 4;
    stat.AddModifier(std::make_shared<StatModifier>("More", 0.5f, ModifierType::Percentage, ModifierDuration::Permanent));
    EXPECT_FLOAT_EQ(stat.LowValue(), (9 + 2) * 1.5f);
    EXPECT_FLOAT_EQ(stat.HighValue(), (11 + 6) * 1.5f);

    HeroAttackDamageStat copy;
    // The copy starts with one additional value of its own; Set must fill that list from the
    // source, not append to it, or the size below would be 2.
    copy.additionalValues.emplace_back();
    copy.Set(stat, nullptr);
    EXPECT_EQ(copy.baseValue.statType, DeriveBaseFromPowerStat::StatType::MP);
    EXPECT_FALSE(copy.baseValue.playerCharacter);  // the bound hero is not copied
    ASSERT_EQ(copy.additionalValues.size(), 1u);
    EXPECT_FLOAT_EQ(copy.additionalValues[0].singleValue, 4);
    copy.Set(stat, &hero);
    EXPECT_FLOAT_EQ(copy.LowValue(), 11);  // bound again, without the source's modifiers
    HeroAttackDamageStat empty;
    copy.Set(empty, nullptr);
    EXPECT_EQ(copy.additionalValues.size(), 1u);  // an empty source list keeps the own one
}

TEST_F(HeroSwordTest, AnEvadingEnemyIsSkippedAndTheHeroEventCountsOnlyTheOthers) {
    MakeTarget("A", {-0.8f, 0, 2});
    MakeTarget("B", {0.8f, 0, 2});
    Target& dodger = MakeTarget("Dodger", {0, 0, 2.2f});
    // A chance of 1 makes the dodge certain, so the test does not depend on luck.
    dodger.evasionChance = ConstantCharacterStat("EvasionChance", 1.0f);
    StepFrames(2);
    Swing();
    EXPECT_FLOAT_EQ(dodger.hitPoints.currentValue(), 100);
    EXPECT_EQ(events.Count(EventManager::CharacterDodgedAttack), 1);
    // One swing raises one hero event however many enemies it hits. Its amount is the sum, 10 from
    // A and 10 from B, and the dodger adds nothing.
    ASSERT_EQ(events.Count(EventManager::PlayerDamageInflicted), 1);
    for (const auto& heard : events.heard) {
        if (heard.name == EventManager::PlayerDamageInflicted) {
            EXPECT_FLOAT_EQ(heard.param.AdditionalParam().Shared<Damage>()->Amount, 20);
        }
    }
}

TEST_F(HeroSwordTest, AnInvulnerableEnemyThatIsAlsoBreakableTakesNothing) {
    // This object has two separate pools, 100 as a character and 30 as a breakable.
    // Invulnerability has to protect both, so the hit must not reach the second by way of the
    // breakable.
    Target& guarded = MakeTarget("Guarded", {0, 0, 2});
    guarded.Invulnerable = true;
    auto& breakable = guarded.gameObject().AddComponent<BreakableObject>();
    breakable.hitPoints = PointsWithUIStat("HitPoints", 30);
    StepFrames(2);
    Swing();
    EXPECT_FLOAT_EQ(guarded.hitPoints.currentValue(), 100);
    EXPECT_FLOAT_EQ(breakable.hitPoints.currentValue(), 30);
}

TEST_F(HeroSwordTest, EachSwordKindAddsItsEffectToEveryEnemyHit) {
    Target& target = MakeTarget("Target", {0, 0, 2});
    target.GetComponent<Pushback>()->pushbackForce = 0.0f;  // stays within reach
    StepFrames(2);
    fireSword->burnData.chanceToApply = 1.0f;
    Wield(1);
    StepFrames(1);
    Swing();
    EXPECT_TRUE(HasDebuffEndingWith(target, "Burn"));
    StepSeconds(0.5f);

    // Leaves room below the maximum, as a heal at full hit points would not show.
    hero.hitPoints.SetCurrentValue(50);
    lifestealSword->lifestealPercentage = 0.2f;
    Wield(2);
    StepFrames(1);
    Swing();
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 52);  // a fifth of the 10 taken
    StepSeconds(0.5f);

    stormSword->zapData->chanceToApplyOrb = 1.0f;
    Wield(3);
    StepFrames(1);
    Swing();
    EXPECT_TRUE(HasDebuffEndingWith(target, "Zap"));
}

TEST_F(HeroSwordTest, AChanceOfNothingNeverApplies) {
    Target& target = MakeTarget("Target", {0, 0, 2});
    StepFrames(2);
    fireSword->burnData.chanceToApply = 0.0f;
    // Applies the effect directly, without swings. A single call could pass by luck if a chance of
    // 0 were treated as a small one, hence the twenty.
    for (int i = 0; i < 20; ++i) fireSword->AdditionalHitEffect(target, Hit(10), 2.0f);
    EXPECT_FALSE(HasDebuffEndingWith(target, "Burn"));
}

TEST_F(HeroSwordTest, OnlyTheActiveSwordIsShownAndEnabled) {
    engine::GameObject& model = engine::GameObject::Create("FireModel", fireSword->transform());
    fireSword->swordModel = &model;
    StepFrames(2);
    // No frame is stepped before the checks: switching the model and the enabled flags has to be
    // complete when Wield returns.
    Wield(1);
    EXPECT_TRUE(model.activeSelf());
    EXPECT_TRUE(fireSword->enabled());
    EXPECT_FALSE(sword->enabled());
    EXPECT_EQ(hero.attackManager->GetActiveMelee(), fireSword);
    EXPECT_EQ(hero.attackManager->GetAttackByClass<UserMeleeAttackFireSword>(AttackType::Melee), fireSword);
    EXPECT_EQ(hero.attackManager->GetAttackByClass<UserMeleeAttackFireSword>(AttackType::Ranged), nullptr);
    // Asking for UserMeleeAttack while the fire sword is wielded finds nothing, so the lookup is
    // not satisfied by just any melee attack in the slot.
    EXPECT_EQ(hero.attackManager->GetAttackByClass(AttackType::Melee, typeid(UserMeleeAttack)), nullptr);
    Wield(0);
    EXPECT_FALSE(model.activeSelf());
    EXPECT_TRUE(sword->enabled());
}

TEST_F(HeroSwordTest, TheHeroStaysInCombatWhileAnEnemyIsNear) {
    Target& near = MakeTarget("Near", {0, 0, 9.9f});
    // One second is stepped below, twice this duration, so only the living enemy can explain that
    // the hero is still in combat. Once it is destroyed, the same second is enough to leave.
    hero.inCombatDuration = 0.5f;
    StepFrames(2);
    hero.SetInCombat(true);
    EXPECT_EQ(events.Count(EventManager::PlayerCharacterEntersCombat), 1);
    StepSeconds(1.0f);
    EXPECT_TRUE(hero.InCombat());
    EXPECT_EQ(events.Count(EventManager::PlayerCharacterExitsCombat), 0);
    engine::Object::Destroy(near.gameObject());
    StepSeconds(1.0f);
    EXPECT_FALSE(hero.InCombat());
    EXPECT_EQ(events.Count(EventManager::PlayerCharacterExitsCombat), 1);
    EXPECT_FLOAT_EQ(hero.GetAlternateSpeedMultiplier(), hero.GetMeleeSpeedMultiplier());
}

TEST_F(HeroSwordTest, TheReparentFixMovesItsObjectsOnceAndGoes) {
    engine::GameObject& blade = Create("Blade");
    blade.transform().SetPosition({1, 2, 3});
    engine::GameObject& hand = Create("Hand");
    hand.transform().SetPosition({5, 0, 0});
    // The hand stays inactive until the component has its list, so the component does not run with
    // nothing to move.
    hand.SetActive(false);
    auto& fix = hand.AddComponent<SwordReparentHack>();
    fix.objectsToReparent = {&blade.transform()};
    hand.SetActive(true);
    StepFrames(1);
    EXPECT_EQ(blade.transform().parent(), &hand.transform());
    // The world position survives the new parent: under a hand at (5, 0, 0) the blade keeps (1, 2,
    // 3) instead of being shifted by the hand's place.
    EXPECT_EQ(blade.transform().position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(hand.GetComponent<SwordReparentHack>(), nullptr);
}

}  // namespace
}  // namespace gloam::testing
