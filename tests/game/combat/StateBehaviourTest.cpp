/*
 * Runs state machine behaviours inside a real animator and checks what they do to the character
 * and to playback speed. Each test spawns a fighter whose Busy state carries the behaviour, then
 * enters, repeats or leaves that state with triggers and steps frames in between. Spawn points the
 * shared animator at the newest fighter, and Fire and Playing use that one. Some effects show in
 * the frame of the transition and others a frame later, so the number of frames stepped matters.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/Character.h"
#include "game/hero/IHeroAttackSpeeds.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using gloam::Character;

class Fighter : public Character {
public:
    void HookToAnimationEvents() override {}
};

// The three multipliers differ from each other and from 1, so a behaviour that reads the wrong
// getter, or none, fails. They are plain fields so that a test can change them while a state
// plays.
class Hero : public Fighter, public gloam::IHeroAttackSpeeds {
public:
    float melee = 1.3f;
    float ranged = 0.7f;
    float alternate = 2.0f;
    float GetMeleeSpeedMultiplier() override { return melee; }
    float GetRangedSpeedMultiplier() override { return ranged; }
    float GetAlternateSpeedMultiplier() override { return alternate; }
};

// Idle, and Busy with the behaviours under test: "Enter" goes to Busy, "Leave" back to Idle, "Again" plays
// Busy anew through a self-transition; a hit reaction ("TakeDamage") plays only from Idle.
std::shared_ptr<const engine::AnimatorController> Controller(const std::string& behaviours) {
    // The behaviours are pasted into the array as raw JSON, so the argument must be one object or
    // several separated by commas. Hit has no transition of its own, so a reaction that started is
    // still playing when a test looks for it.
    std::string document = R"({
        "parameters": [
            {"name": "Enter", "type": "trigger"}, {"name": "Leave", "type": "trigger"},
            {"name": "Again", "type": "trigger"}, {"name": "TakeDamage", "type": "trigger"},
            {"name": "IsInterruptible", "type": "bool"}, {"name": "Shielded", "type": "bool"},
            {"name": "MovementAnimationSpeed", "type": "float"}
        ],
        "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
            {"name": "Idle", "transitions": [
                {"to": "Busy", "conditions": [{"parameter": "Enter", "mode": "if"}]},
                {"to": "Hit", "conditions": [{"parameter": "TakeDamage", "mode": "if"}]}]},
            {"name": "Busy", "behaviours": [)" + behaviours + R"(], "transitions": [
                {"to": "Idle", "conditions": [{"parameter": "Leave", "mode": "if"}]}]},
            {"name": "Hit"}],
            "anyStateTransitions": [{"to": "Busy", "canTransitionToSelf": true,
                                     "conditions": [{"parameter": "Again", "mode": "if"}]}]}]
    })";
    return engine::AnimatorControllerLoader::Parse(nlohmann::json::parse(document), "Busy.json", "Busy");
}

class StateBehaviourTest : public gloam::testing::CombatFixture {
protected:
    template <class T = Fighter>
    T& Spawn(const std::string& behaviours) {
        auto& root = Create("Fighter");
        T& character = root.AddComponent<T>();
        auto& model = engine::GameObject::Create("Model", root.transform());
        animator = &model.AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(Controller(behaviours));
        character.animator = animator;
        StepFrames(2);
        return character;
    }
    // Steps a frame after setting the trigger, so the transition has been taken when this returns
    // and callers can check enter and exit effects at once.
    void Fire(const char* trigger) {
        animator->SetTrigger(trigger);
        StepFrames(1);
    }
    bool Playing(const char* state) const { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

    engine::Animator* animator = nullptr;
};

TEST_F(StateBehaviourTest, InterruptSetsInterruptibilityAndDropsOrKeepsAPendingReaction) {
    struct Case {
        const char* name;
        bool interruptByDamage;
        bool rememberDelayedDamage;
        bool reactionAfterwards;
    };
    // Only the first case loses the reaction. An interruptible state keeps it even without
    // remembering, because the trigger is not dropped there.
    const Case cases[] = {
        {"uninterruptible, forgetting", false, false, false},
        {"uninterruptible, remembering", false, true, true},
        {"interruptible", true, false, true},
    };
    for (const Case& c : cases) {
        const std::string behaviour = std::string(R"({"class": "Interrupt", "interruptByDamage": )") +
                                      (c.interruptByDamage ? "true" : "false") + R"(, "rememberDelayedDamage": )" +
                                      (c.rememberDelayedDamage ? "true" : "false") + "}";
        Fighter& fighter = Spawn(behaviour);
        Fire("Enter");
        EXPECT_EQ(fighter.Interruptible, c.interruptByDamage) << c.name;
        // The character's field changes on entering, but the animator parameter is checked a frame
        // later.
        StepFrames(1);
        EXPECT_EQ(animator->GetBool("IsInterruptible"), c.interruptByDamage) << c.name << ": mirrored for transitions";
        // Busy has no transition for this trigger, so it stays pending. After the return to Idle
        // it starts Hit on the next frame, unless the behaviour cleared it.
        animator->SetTrigger("TakeDamage");
        Fire("Leave");
        ASSERT_TRUE(Playing("Idle")) << c.name;
        StepFrames(1);
        EXPECT_EQ(Playing("Hit"), c.reactionAfterwards) << c.name;
    }
}

TEST_F(StateBehaviourTest, PushbackableOnlyWhileTheStatePlays) {
    Fighter& fighter = Spawn(R"({"class": "Pushbackable"})");
    // Starts from false, so the true below can only come from the state.
    fighter.Pushbackable = false;
    Fire("Enter");
    StepFrames(1);
    EXPECT_TRUE(fighter.Pushbackable);
    Fire("Leave");
    EXPECT_FALSE(fighter.Pushbackable);
}

TEST_F(StateBehaviourTest, MovementLockHoldsThroughASelfTransitionAndEndsOnAnotherState) {
    Fighter& fighter = Spawn(R"({"class": "MovementLock"})");
    Fire("Enter");
    StepFrames(1);
    EXPECT_TRUE(fighter.MovementLock());
    // A self-transition leaves Busy and enters it again. Releasing the lock on every exit would
    // open a gap here.
    Fire("Again");
    EXPECT_TRUE(fighter.MovementLock()) << "the same state again";
    Fire("Leave");
    EXPECT_FALSE(fighter.MovementLock());
}

TEST_F(StateBehaviourTest, AMovementLockThatDoesNotLockOnlyReleases) {
    Fighter& fighter = Spawn(R"({"class": "MovementLock", "LockOnEveryUpdate": false})");
    Fire("Enter");
    StepFrames(3);
    EXPECT_FALSE(fighter.MovementLock()) << "never sets the lock itself";
    // Set from outside, the lock survives the self-transition, but leaving for Idle still releases
    // it.
    fighter.SetMovementLock(true);
    Fire("Again");
    StepFrames(1);
    EXPECT_TRUE(fighter.MovementLock());
    Fire("Leave");
    EXPECT_FALSE(fighter.MovementLock());
}

TEST_F(StateBehaviourTest, MoveSpeedPlaysAtTheMovementAnimationSpeedAndLeavesAtOne) {
    Fighter& fighter = Spawn(R"({"class": "MoveSpeed"})");
    fighter.movementSpeed.baseValue = 4;
    fighter.movementSpeed.AddModifier(std::make_shared<gloam::StatModifier>("Haste", 0.5f, gloam::ModifierType::Percentage,
                                                                            gloam::ModifierDuration::Temporary));
    // A base of 4 with 50% haste moves at 6, and 6 / 4 = 1.5 is the speed the state must play at.
    ASSERT_FLOAT_EQ(fighter.movementSpeed.animationSpeed(), 1.5f);
    Fire("Enter");
    StepFrames(1);
    EXPECT_FLOAT_EQ(animator->speed(), 1.5f);
    Fire("Leave");
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
}

// Slows added and removed while the move state plays: once none is left, it plays at its unslowed speed.
TEST_F(StateBehaviourTest, MoveSpeedReturnsToItsUnslowedSpeedAfterAnySequenceOfSlows) {
    struct Step {
        const char* slow;  // added when new, removed when already on
        // Read only when the slow is added; the rows that remove one carry 0.
        float share;
        float speedAfter;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Shares add up and do not compound. In the overlapping case 1 - 0.5 - 0.25 = 0.25, where
    // multiplying would give 0.375. Chill then goes first, leaving 1 - 0.25 = 0.75, so slows need
    // not end in the order they began.
    const Case cases[] = {
        {"one slow", {{"Chill", -0.5f, 0.5f}, {"Chill", 0, 1}}},
        {"two overlapping", {{"Chill", -0.5f, 0.5f}, {"Mud", -0.25f, 0.25f}, {"Chill", 0, 0.75f}, {"Mud", 0, 1}}},
        {"nested", {{"Chill", -0.3f, 0.7f}, {"Mud", -0.3f, 0.4f}, {"Mud", 0, 0.7f}, {"Chill", 0, 1}}},
        {"a haste among them", {{"Haste", 0.5f, 1.5f}, {"Chill", -0.5f, 1}, {"Haste", 0, 0.5f}, {"Chill", 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fighter& fighter = Spawn(R"({"class": "MoveSpeed"})");
        fighter.movementSpeed.baseValue = 4;
        Fire("Enter");
        std::map<std::string, std::shared_ptr<gloam::StatModifier>> on;
        for (const Step& step : c.steps) {
            // A name seen again means removal. The map keeps the pointer because the stat removes
            // the very object that was added, and an equal new one would not match.
            if (auto it = on.find(step.slow); it != on.end()) {
                fighter.movementSpeed.RemoveModifier(it->second);
                on.erase(it);
            } else {
                on[step.slow] = std::make_shared<gloam::StatModifier>(step.slow, step.share, gloam::ModifierType::Percentage,
                                                                      gloam::ModifierDuration::Temporary);
                fighter.movementSpeed.AddModifier(on[step.slow]);
            }
            StepFrames(2);
            // The tolerance covers rounding left over from adding and subtracting shares such as
            // 0.3.
            EXPECT_NEAR(animator->speed(), step.speedAfter, 1e-5f) << "after " << step.slow;
        }
        // Removes this fighter before the next case spawns its own.
        engine::Object::Destroy(fighter.gameObject());
        StepFrames(1);
    }
}

TEST_F(StateBehaviourTest, AttackSpeedStatesPlayAtTheHerosMultipliers) {
    struct Case {
        const char* behaviour;
        // A pointer to the field and not a copied number, so one case can both read the expected
        // speed and change it during the state.
        float Hero::*multiplier;
    };
    const Case cases[] = {{"MeleeSpeed", &Hero::melee}, {"RangedSpeed", &Hero::ranged}, {"AlternateSpeed", &Hero::alternate}};
    for (const Case& c : cases) {
        Hero& hero = Spawn<Hero>(std::string(R"({"class": ")") + c.behaviour + R"("})");
        Fire("Enter");
        EXPECT_FLOAT_EQ(animator->speed(), hero.*c.multiplier) << c.behaviour << ": from the state's start";
        // Changed while the state plays: a behaviour that read the multiplier only on entering
        // would stay at the old speed.
        hero.*c.multiplier = 0.9f;
        StepFrames(1);
        EXPECT_FLOAT_EQ(animator->speed(), 0.9f) << c.behaviour << ": read again every frame";
        // Disturbs the playback speed just before the exit. The state must set 1 itself; undoing
        // its own multiplier would carry the slow along.
        hero.SlowAnimator(0.2f, 10.0f);
        Fire("Leave");
        EXPECT_FLOAT_EQ(animator->speed(), 1.0f) << c.behaviour << ": exactly 1 after, whatever a slow set";
    }
}

TEST_F(StateBehaviourTest, AttackSpeedStatesLeaveOtherCharactersAlone) {
    // A plain Fighter does not provide the hero's attack speeds. The state must then leave the 0.8
    // as it is and log no error, so the same behaviour can sit in other characters' controllers.
    Spawn(R"({"class": "MeleeSpeed"})");
    animator->SetSpeed(0.8f);
    Fire("Enter");
    StepFrames(1);
    EXPECT_FLOAT_EQ(animator->speed(), 0.8f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
