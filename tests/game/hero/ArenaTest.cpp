/*
 * Plays the shipped hero in an arena built from a content file and checks what a melee swing and a
 * dodge roll have done after some simulated time. The constructor loads the scene and looks up the
 * hero; the tests then call the hero's own entry points and step the clock. TearDown turns errors
 * logged during a test into failures.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "engine/assets/SceneLoader.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Character.h"
#include "game/hero/DodgeRollAbility.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/TargetingModuleBase.h"
#include "game/hero/UserMeleeAttack.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"
#include "tests/support/EventRecorder.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

// The shipped hero in the shipped test arena: two targets and a crate in front of it, a target behind it
// and a crate far off.
class ArenaTest : public SceneFixture {
protected:
    ArenaTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {
        engine::Time::SetFixedDeltaTime(kFrame);
        JoystickBounceCorrectionProcessor::Initialize();  // the arena's input manager reads the input document
        LoadScene(3, "HeroArena", [](engine::Scene& scene) { engine::SceneLoader::BuildFromFile(scene, "scenes/test/HeroArena"); });
        StepFrames(2);
        // The search can come back empty, so each test asserts on the hero before using it.
        hero = engine::FindObjectOfType<PlayerCharacter>();
    }

    void TearDown() override {
        for (const std::string& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << "logged: " << line;
    }

    // Reads a Character's or a BreakableObject's hit points by object name; the object must carry
    // one of the two. A name that isn't found gives -1, so a crate that broke and vanished still
    // passes the check for less than 30.
    static float HitPoints(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        if (object == nullptr) return -1.0f;
        if (auto* target = object->GetComponent<Character>()) return target->hitPoints.currentValue();
        return object->GetComponent<BreakableObject>()->hitPoints.currentValue();
    }

    PlayerCharacter* hero = nullptr;
};

TEST_F(ArenaTest, TheShippedHeroSwingsAtWhatIsInItsArc) {
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->CompareTag("Player"));
    PlayerAttacksManager& manager = *hero->attackManager;
    ASSERT_NE(manager.GetActiveMelee(), nullptr);
    EXPECT_EQ(manager.GetAllMeleeAttacks().size(), 4u);
    EXPECT_EQ(hero->ActiveTargetingModule(), hero->targetingModuleMobile.Get());
    EXPECT_TRUE(hero->ActiveTargetingModule()->enabled());

    // Created before the swing so that its events are counted from the start.
    EventRecorder events;
    hero->InvokeMelee();
    StepSeconds(0.6f);
    for (const char* name : {"LeftTarget", "RightTarget"}) {
        SCOPED_TRACE(name);
        // One hit takes 100 down to between 89 and 91; a second would leave 82 at best.
        EXPECT_GE(HitPoints(name), 89.0f);  // a roll of 9 to 11
        EXPECT_LE(HitPoints(name), 91.0f);
    }
    EXPECT_LT(HitPoints("Crate"), 30.0f);
    EXPECT_FLOAT_EQ(HitPoints("TargetBehind"), 100);
    EXPECT_FLOAT_EQ(HitPoints("FarCrate"), 30);
    // One event for the whole swing, although it damaged two targets and a crate.
    EXPECT_EQ(events.Count(EventManager::PlayerDamageInflicted), 1);
    EXPECT_EQ(events.Count(EventManager::OnPlayerCharacterAttackEnded), 1);
    // Standing, stick untouched, enemies in reach: the touch handler lets the hero auto-attack again.
    EXPECT_EQ(manager.GetPerformingAttack(), manager.GetActiveMelee());
}

TEST_F(ArenaTest, TheShippedRollMovesTheHeroAndEnds) {
    ASSERT_NE(hero, nullptr);
    auto* roll = hero->GetComponentInChildren<DodgeRollAbility>();
    ASSERT_NE(roll, nullptr);
    ASSERT_TRUE(roll->Available());
    // A quarter turn about the vertical axis points the hero along +x, so the roll's distance can
    // be read from x alone.
    hero->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    roll->SetupRoll();
    roll->TriggerRoll(true);
    StepSeconds(0.7f);
    EXPECT_GT(hero->transform().position().x, 3.0f);
    // The roll gives movement back as it ends, while its cooldown is still running.
    EXPECT_FALSE(hero->MovementLock());
    EXPECT_TRUE(roll->OnCooldown);
}

}  // namespace
}  // namespace gloam::testing
