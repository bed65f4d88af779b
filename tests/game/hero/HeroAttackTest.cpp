/*
 * Puts the attack manager, the basic sword, the energy and the dodge roll through real frames and
 * checks what they leave behind: hit points, debuffs, locks and recorded events. HeroAttackTest
 * makes a PC hero, starts attacks through the hero's Invoke methods or the manager's
 * TryInvokeAttack, and then steps to a moment just after a hit or a completion. TouchHeroTest
 * makes a mobile hero, which attacks by itself while the scripted input stands still.
 */
#include <gtest/gtest.h>

#include "game/combat/SlowDebuff.h"
#include "game/hero/PlayerAttacksManager.h"
#include "tests/game/hero/HeroFixture.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

class HeroAttackTest : public HeroFixture {
protected:
    // Member initialisers run before this body, so the hero already exists when the gameplay type
    // is set. No frame has been stepped by then.
    HeroAttackTest() { SetGameplayType(GameplayType::PC); }

    // Has to stay above manager, which is initialised from it.
    PlayerCharacter& hero = MakeHero();
    PlayerAttacksManager& manager = *hero.attackManager;
    EventRecorder events;

    bool HasDebuff(const Character& target, const std::string& name) const {
        for (const auto& debuff : target.debuffs->elements) {
            if (debuff->name == name) return true;
        }
        return false;
    }

    // Counts the events of this name that carry this very attack. The cast gives null for an event
    // whose parameter is of another type, and such an event is passed over.
    int Count(std::string_view name, const UserAttack& attack) const {
        int count = 0;
        for (const auto& heard : events.heard) {
            const auto* carried = heard.param.AdditionalParam().As<engine::Ref<UserAttack>>();
            if (heard.name == name && carried != nullptr && carried->Get() == &attack) ++count;
        }
        return count;
    }
};

TEST_F(HeroAttackTest, ASwingHitsEveryTargetAndBreakableInItsArcWithItsOwnCopy) {
    // The arc of 90° reaches 45° to either side of +z. At (0.6, 2) a target is about 17° off and
    // 2.1 away, inside the reach of 3, while the one behind is outside the arc.
    Target& left = MakeTarget("Left", {-0.6f, 0, 2});
    Target& right = MakeTarget("Right", {0.6f, 0, 2});
    Target& behind = MakeTarget("Behind", {0, 0, -2});
    BreakableObject& crate = MakeBreakable("Crate", {0, 0, 1.5f});
    StepFrames(2);
    hero.energyPoints.SetCurrentValue(50);

    hero.InvokeMelee();
    EXPECT_EQ(manager.GetPerformingAttack(), sword);
    StepSeconds(0.3f);

    EXPECT_FLOAT_EQ(left.hitPoints.currentValue(), 90);
    EXPECT_FLOAT_EQ(right.hitPoints.currentValue(), 90);
    EXPECT_FLOAT_EQ(crate.hitPoints.currentValue(), 20);
    EXPECT_FLOAT_EQ(behind.hitPoints.currentValue(), 100);
    // The swing reports once for its enemies together and leaves the crate out: 2 × 10 = 20, not
    // 30.
    ASSERT_EQ(events.Count(EventManager::PlayerDamageInflicted), 1);
    for (const auto& heard : events.heard) {
        if (heard.name != EventManager::PlayerDamageInflicted) continue;
        EXPECT_FLOAT_EQ(heard.param.AdditionalParam().Shared<Damage>()->Amount, 20);  // the roll × enemies hit
    }
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 55);  // one gain for the swing
    EXPECT_TRUE(left.PushbackActive || left.GetRemainingPushbackDistance() >= 0.0f);

    StepSeconds(0.3f);
    EXPECT_EQ(manager.GetPerformingAttack(), nullptr);
    EXPECT_EQ(Count(EventManager::OnPlayerCharacterAttackEnded, *sword), 1);
    EXPECT_FALSE(hero.animator->GetBool("MeleeAttack"));
}

TEST_F(HeroAttackTest, OnlyBreakablesInTheArcGiveNoHeroEventAndNoEnergy) {
    BreakableObject& crate = MakeBreakable("Crate", {0, 0, 1.5f});
    StepFrames(2);
    hero.energyPoints.SetCurrentValue(50);
    hero.InvokeMelee();
    StepSeconds(0.3f);
    // The crate is hit all the same, 30 - 10 = 20, so the missing event and energy do not come
    // from a miss.
    EXPECT_FLOAT_EQ(crate.hitPoints.currentValue(), 20);
    EXPECT_EQ(events.Count(EventManager::PlayerDamageInflicted), 0);
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 50);
}

TEST_F(HeroAttackTest, TheTripleSlashSlowsOnItsFirstHitsAndPushesBackOnItsLast) {
    Target& target = MakeTarget("Target", {0, 0, 2});
    StepFrames(2);
    sword->ActivateTripleAttack();
    // The 0.5 scales the first two hits, 10 × 0.5 = 5 each, and not the last one, which takes the
    // full 10: 100, 95, 90, 80.
    sword->_tripleSlashLastHitDamageModifier = 0.5f;
    sword->_tripleSlowBy = -0.5f;
    sword->_tripleSlowDuration = 2.0f;
    sword->_tripleSlashPushbackForceMultiplier = 2.0f;

    hero.InvokeMelee();
    StepSeconds(0.3f);  // first hit
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), 95);
    EXPECT_TRUE(HasDebuff(target, "TrippleSlashSlow"));
    EXPECT_FALSE(target.PushbackActive);
    StepSeconds(0.3f);  // second hit
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), 90);
    EXPECT_FALSE(target.PushbackActive);
    EXPECT_EQ(manager.GetPerformingAttack(), sword);

    StepSeconds(0.3f);  // last hit: the plain roll, and a knockback
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), 80);
    EXPECT_TRUE(target.PushbackActive);
    EXPECT_EQ(manager.GetPerformingAttack(), sword);  // completes only after the last hit
    StepSeconds(0.3f);
    EXPECT_EQ(manager.GetPerformingAttack(), nullptr);
    // The three hits report separately, unlike two enemies struck by a single swing.
    EXPECT_EQ(events.Count(EventManager::PlayerDamageInflicted), 3);
}

TEST_F(HeroAttackTest, OnlyAlternateAndSpecialRequestsInterruptAndNothingInterruptsThem) {
    StepFrames(2);
    ASSERT_TRUE(manager.TryInvokeAttack(AttackType::Melee));
    EXPECT_FALSE(manager.TryInvokeAttack(AttackType::Melee));
    EXPECT_FALSE(manager.TryInvokeAttack(AttackType::Ranged));

    ASSERT_TRUE(manager.TryInvokeAttack(AttackType::Alternate));
    EXPECT_EQ(manager.GetPerformingAttack(), alternate);
    std::vector<std::string> order;
    for (const auto& heard : events.heard) {
        // Keeps the hero's attack events and drops whatever else was heard, so the list shows
        // their order alone.
        if (heard.name.starts_with("OnPlayerCharacter")) order.push_back(heard.name);
    }
    // The interrupted swing is closed before the alternate attack reports that it performs, and it
    // counts as ended, not as cancelled.
    EXPECT_EQ(order, (std::vector<std::string>{"OnPlayerCharacterPerformsAttack", "OnPlayerCharacterAttackEnded",
                                               "OnPlayerCharacterPerformsAttack"}));
    EXPECT_FALSE(manager.TryInvokeAttack(AttackType::Melee));
    EXPECT_FALSE(manager.TryInvokeAttack(AttackType::Alternate));

    manager.Disarmed = true;
    // The alternate attack is ended first, so that the refusal below comes from Disarmed and not
    // from an attack still running.
    manager.TryEndAttack(nullptr);
    EXPECT_FALSE(manager.TryInvokeAttack(AttackType::Melee));
}

TEST_F(HeroAttackTest, ADeadHeroStartsNoAttack) {
    StepFrames(2);
    // Ten times the hero's 100 hit points, so this one hit kills.
    hero.TakeDamage(Hit(1000), std::nullopt, 1.0f);
    ASSERT_TRUE(hero.IsDead());
    StepSeconds(1.5f);
    for (AttackType type : {AttackType::Melee, AttackType::Ranged, AttackType::Alternate, AttackType::Special}) {
        EXPECT_FALSE(manager.TryInvokeAttack(type)) << ToString(type);
    }
    // The hero's own entry points are tried as well as the manager's, and neither way may start
    // anything.
    hero.InvokeMelee();
    hero.InvokeRanged();
    hero.InvokeAlternate();
    EXPECT_EQ(manager.GetPerformingAttack(), nullptr);
    EXPECT_EQ(events.Count(EventManager::OnPlayerCharacterAttackStarted), 0);
}

TEST_F(HeroAttackTest, EnergyIsSpentAndAnAttackIsRefusedWhenShort) {
    StepFrames(2);
    hero.energyPoints.SetCurrentValue(30);
    ASSERT_TRUE(manager.TryInvokeAttack(AttackType::Alternate));
    // The attack costs 20, so 30 leaves 10, too little for another one.
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 10);
    EXPECT_TRUE(hero.AlternateAvailable(0));
    EXPECT_FALSE(hero.AlternateAvailable(1));
    // The shot of TestAlternate does nothing, so the test confirms the attack by hand to let it
    // finish.
    alternate->ConfirmAttack();
    StepSeconds(0.1f);
    EXPECT_EQ(manager.GetPerformingAttack(), nullptr);
    EXPECT_FALSE(manager.TryInvokeAttack(AttackType::Alternate));
    // Still 1: the refused request did not get as far as PreAttack.
    EXPECT_EQ(alternate->starts, 1);
    hero.RecoverEnergy(500);
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 100);  // clamped
    EXPECT_TRUE(manager.TryInvokeAttack(AttackType::Alternate));
}

// A completion scheduled by a run that was aborted must not end the next run of the same weapon.
TEST_F(HeroAttackTest, ALeftoverCompletionNeverEndsALaterRunEarly) {
    Target& target = MakeTarget("Target", {0, 0, 2});
    target.GetComponent<Pushback>()->pushbackForce = 0.0f;  // stays within reach
    StepFrames(2);
    hero.InvokeMelee();
    StepSeconds(0.25f);
    ASSERT_FLOAT_EQ(target.hitPoints.currentValue(), 90);  // hit frame passed: a completion is pending
    manager.TryCancelAttack(nullptr);
    // The second run starts at 0.25 s, while the first run's completion is still pending. That
    // completion falls due within the next 0.3 s, when the second run is still going; 0.6 s later
    // the second run has ended by its own completion.
    ASSERT_TRUE(manager.TryInvokeAttack(AttackType::Melee));
    StepSeconds(0.3f);  // the first run's completion has come and gone
    EXPECT_EQ(manager.GetPerformingAttack(), sword);
    // A cancelled run does not report an end, so nothing is counted until the second run
    // completes.
    EXPECT_EQ(Count(EventManager::OnPlayerCharacterAttackEnded, *sword), 0);
    StepSeconds(0.6f);
    // Both runs landed their hit before they stopped: 100 - 10 - 10 = 80.
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), 80);
    EXPECT_EQ(manager.GetPerformingAttack(), nullptr);
    EXPECT_EQ(Count(EventManager::OnPlayerCharacterAttackEnded, *sword), 1);
}

TEST_F(HeroAttackTest, AnAnimatedCancelAbortsTheSwing) {
    StepFrames(2);
    hero.InvokeMelee();
    manager.ForceCancelSpecificAttack(sword);
    // A swing is still running 0.3 s after its start, as the test above shows, so after 0.05 s it
    // is the cancel that has cleared it.
    StepSeconds(0.05f);
    EXPECT_EQ(manager.GetPerformingAttack(), nullptr);
    EXPECT_EQ(Count(EventManager::OnPlayerCharacterAttackCanceled, *sword), 1);
}

TEST_F(HeroAttackTest, ARollHoldsItsCooldownAndAHitMidRollLeavesNoLock) {
    StepFrames(2);
    ASSERT_TRUE(roll->Available());
    roll->SetupRoll();
    roll->TriggerRoll(true);
    EXPECT_TRUE(hero.MovementLock());
    EXPECT_FALSE(roll->Available());
    StepSeconds(0.6f);
    EXPECT_FALSE(hero.MovementLock());
    EXPECT_FALSE(hero.RotationLock());
    EXPECT_EQ(events.Count(EventManager::DodgeRollComplete), 1);
    // 0.6 + 2.9 = 3.5 s after the roll began the cooldown still holds, and at 3.7 s it is over.
    StepSeconds(2.9f);
    EXPECT_FALSE(roll->Available());
    StepSeconds(0.2f);
    ASSERT_TRUE(roll->Available());

    roll->SetupRoll();
    roll->TriggerRoll(false);
    StepSeconds(0.1f);
    // The hit lands 0.1 s into the roll, while it still holds its locks and its changed turning
    // speed. What the roll took has to be given back at once, not at its planned end.
    hero.TakeDamage(Hit(5), std::nullopt, 0);
    EXPECT_FALSE(hero.MovementLock());
    EXPECT_FALSE(hero.RotationLock());
    EXPECT_FALSE(roll->Rolling);
    EXPECT_FLOAT_EQ(hero.agent->angularSpeed, hero.AgentAngularSpeed());
    StepSeconds(1.0f);
    // The interrupted roll reports its completion too, so a listener waiting for it is not left
    // hanging. The cooldown goes on regardless.
    EXPECT_EQ(events.Count(EventManager::DodgeRollComplete), 2);
    EXPECT_FALSE(roll->Available());
}

class TouchHeroTest : public HeroFixture {
protected:
    TouchHeroTest() { SetGameplayType(GameplayType::MOBILE); }
    PlayerCharacter& hero = MakeHero();
};

TEST_F(TouchHeroTest, TheHeroSwingsAtAFocusInReachAndCancelsWhenItMoves) {
    Target& target = MakeTarget("Target", {0, 0, 2});
    // No attack is requested here; the hero finds the target within reach and swings on its own.
    StepSeconds(0.5f);
    EXPECT_LT(target.hitPoints.currentValue(), 100);
    // Read after the first swings, because the test does not fix how many land in half a second.
    float before = target.hitPoints.currentValue();
    input->speed = 2.0f;  // moving on the joystick cancels and starts nothing
    StepSeconds(1.0f);
    EXPECT_EQ(hero.attackManager->GetPerformingAttack(), nullptr);
    EXPECT_FLOAT_EQ(target.hitPoints.currentValue(), before);
}

}  // namespace
}  // namespace gloam::testing
