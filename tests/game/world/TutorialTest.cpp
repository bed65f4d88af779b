/*
 * Builds tutorials from a root object, a hidden hint and start or end regions, then drives them by
 * walking, touching, healing or sent events, and checks the hint, the completion record and the
 * clean-up. MakeTutorial comes first, since it sets the `root` and `hint` that the region helpers
 * attach to. Completion is read through TutorialManager by id. A second fixture loads the shipped
 * templates through a manager, which leaves out those already completed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/combat/Damage.h"
#include "game/enemies/CrabCharacter.h"
#include "game/enemies/MummyCharacter.h"
#include "game/foundation/EventManager.h"
#include "game/world/TutorialAmulet.h"
#include "game/world/TutorialEndRegion.h"
#include "game/world/TutorialManager.h"
#include "game/world/TutorialMove.h"
#include "game/world/TutorialShotgun.h"
#include "game/world/TutorialStartRegion.h"
#include "game/world/TutorialTextOnly.h"
#include "tests/game/input/InputHeroFixture.h"

namespace gloam::testing {
namespace {

// The hero on the touch joystick with a trigger body, and tutorials built as their templates are: the
// tutorial, its hint, and regions to walk into.
class TutorialTest : public InputHeroFixture {
protected:
    // The spots lie 20 apart while a region reaches 1 to each side, so the hero is in one region
    // at most, and at kAway in neither.
    static constexpr engine::Vector3 kStart{0, 0, 20};
    static constexpr engine::Vector3 kEnd{0, 0, 40};
    static constexpr engine::Vector3 kAway{0, 0, 60};

    TutorialTest() {
        BuildLevel(GameplayType::MOBILE);
        auto& sphere = hero->gameObject().AddComponent<engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(0.3f);
        hero->gameObject().AddComponent<engine::Rigidbody>();
        StepFrames(1);
    }

    // The hint starts hidden, so a visible hint proves that a region showed it. Each call replaces
    // `root` and `hint`, and regions made afterwards belong to the new tutorial.
    template <class Kind>
    Kind& MakeTutorial(const std::string& id) {
        root = &Create("Tutorial");
        hint = &engine::GameObject::Create("Hint", root->transform());
        hint->SetActive(false);
        auto& tutorial = root->AddComponent<Kind>();
        tutorial.tutorialId = id;
        return tutorial;
    }

    template <class Region>
    Region& MakeRegion(engine::Vector3 at) {
        // The region is a child of the tutorial's root, so destroying the root removes it as well.
        // The root has to exist by then.
        engine::GameObject& object = engine::GameObject::Create("Region", root->transform());
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        box.SetSize({2, 2, 2});
        return object.AddComponent<Region>();
    }

    TutorialStartRegion& MakeStart(TutorialBase& tutorial) {
        auto& start = MakeRegion<TutorialStartRegion>(kStart);
        start.objects = {hint};
        start.tutorial = &tutorial;
        return start;
    }

    TutorialEndRegion& MakeEnd(TutorialBase& tutorial) {
        auto& end = MakeRegion<TutorialEndRegion>(kEnd);
        end.tutorial = &tutorial;
        end.objects = {hint};
        end.tutorialObject = root;
        // The root is cleared this long after the end region is reached, which is why tests wait
        // 1.1 seconds before they look for it.
        end.cleanupDelay = 1.0f;
        return end;
    }

    void Walk(engine::Vector3 to) {
        hero->transform().SetPosition(to);
        StepFrames(2);
    }

    // A touch held for three frames and released at the same place reads as a tap; the frames
    // after the release let the listeners act on it.
    void Tap() {
        touchscreen.BeginTouch(1, {400, 400});
        StepFrames(3);
        touchscreen.EndTouch(1);
        StepFrames(2);
    }

    static bool Completed(const std::string& id) { return TutorialManager::IsCompleted(id); }

    void Heal(float amount) { hero->Heal(std::make_shared<Damage>(amount)); }

    // Reports a kill without dealing damage: the event names the hero first and the victim second.
    // The victim need not be active or have hit points.
    void KillOne(engine::GameObject& victim) {
        EventManager::TriggerEvent(EventManager::CharacterIsKilled,
                                   EventParam(engine::Ref<engine::GameObject>(hero->gameObject()), victim));
        StepFrames(1);
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* hint = nullptr;
};

TEST_F(TutorialTest, TheMoveTutorialDropsItsFingerAtTheFirstPressAndItsEndRegionCompletesAndClearsIt) {
    auto& move = MakeTutorial<TutorialMove>("Move");
    // The hint serves as the finger and as the object the start region shows, so one flag follows
    // both: on at entry, off at the press.
    move.fingerUI = hint;
    MakeStart(move);
    MakeEnd(move);
    StepFrames(1);
    Walk(kStart);
    EXPECT_TRUE(hint->activeSelf());
    StepSeconds(0.2f);
    touchscreen.BeginTouch(1, {400, 400});
    StepSeconds(0.3f);
    touchscreen.EndTouch(1);
    StepFrames(2);
    EXPECT_FALSE(hint->activeSelf());
    // Losing the finger is not the end of this tutorial; the end region alone completes it here.
    EXPECT_FALSE(Completed("Move"));

    Walk(kEnd);
    EXPECT_TRUE(Completed("Move"));
    engine::Ref<engine::GameObject> tutorial(*root);
    StepSeconds(1.1f);
    EXPECT_FALSE(tutorial);
}

TEST_F(TutorialTest, TheTextTutorialHidesItsTextAfterItsDurationAndKeepsItWithoutOne) {
    // A duration of 0 stands for text that stays, so the same wait has to end in "Hide" in the
    // first round and not in the second.
    for (float duration : {2.0f, 0.0f}) {
        auto& text = MakeTutorial<TutorialTextOnly>("Text");
        auto& animator = hint->AddComponent<engine::Animator>();
        // The smallest controller that will do: "Shown" comes first as the state to begin in, and
        // "Hide" is the state the test looks for.
        animator.SetRuntimeAnimatorController(engine::AnimatorControllerLoader::Parse(
            nlohmann::json::parse(R"({"layers": [{"name": "Base", "states": [{"name": "Shown"}, {"name": "Hide"}]}]})"),
            "Text.json", "Text"));
        text.textAnimator = &animator;
        text.textDuration = duration;
        MakeStart(text);
        StepFrames(1);
        Walk(kStart);
        StepSeconds(2.1f);
        EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).IsName("Hide"), duration > 0.0f) << duration;
        // The hero leaves before the root is destroyed, so that the next round's walk to kStart is
        // a real entry into the new region.
        Walk(kAway);
        engine::Object::Destroy(*root);
        StepFrames(1);
    }
}

TEST_F(TutorialTest, TheShotgunTutorialCompletesAtTheFirstTapOnceHooked) {
    auto& shotgun = MakeTutorial<TutorialShotgun>("Shotgun");
    shotgun.fingerUI = hint;
    MakeStart(shotgun);
    StepFrames(1);
    // A tap before the start region is entered must not count, since the tutorial is hooked up by
    // that entry.
    Tap();
    EXPECT_FALSE(Completed("Shotgun"));
    Walk(kStart);
    EXPECT_TRUE(hint->activeSelf());
    Tap();
    EXPECT_TRUE(Completed("Shotgun"));
    EXPECT_FALSE(hint->activeSelf());
    engine::Ref<engine::GameObject> tutorial(*root);
    // This tutorial has no end region, so it has to clear its own root after completing.
    StepSeconds(3.1f);
    EXPECT_FALSE(tutorial);
}

TEST_F(TutorialTest, TheShotgunTutorialCompletesOnACrabsKillAndNotOnAnotherEnemys) {
    auto& shotgun = MakeTutorial<TutorialShotgun>("Shotgun");
    MakeStart(shotgun);
    engine::GameObject& rat = Create("Rat");
    // The enemies stay switched off: the kill is told by an event, and the kind of component on
    // the victim is what sets the two apart.
    rat.SetActive(false);
    rat.AddComponent<MummyCharacter>();
    engine::GameObject& crab = Create("Crab");
    crab.SetActive(false);
    crab.AddComponent<CrabCharacter>();
    StepFrames(1);
    Walk(kStart);
    KillOne(rat);
    EXPECT_FALSE(Completed("Shotgun"));
    KillOne(crab);
    EXPECT_TRUE(Completed("Shotgun"));
}

class AmuletTest : public TutorialTest {
protected:
    TutorialAmulet& MakeAmulet() {
        // As in a template placed at the origin: nothing gives it the hero.
        auto& amulet = MakeTutorial<TutorialAmulet>("Amulet");
        MakeEnd(amulet);
        StepFrames(1);
        return amulet;
    }

    // The portal event is what starts the amulet tutorial; without it `started()` stays false, as
    // the end region test below shows.
    void JumpOutOfPortal() {
        EventManager::TriggerEvent(EventManager::PlayerJumpOutOfPortalCompleted,
                                   EventParam(engine::Ref<engine::GameObject>(hero->gameObject()), nullptr));
        StepFrames(3);
    }

    float tired() const { return hero->animator->GetFloat("Tired"); }
};

TEST_F(AmuletTest, AfterThePortalTheHeroIsTiredAndStillUntilAHealBringsItToFullThenSwipesAreAsTheyWere) {
    TutorialAmulet& amulet = MakeAmulet();
    // Off is the setting that can tell restoring from simply switching swipes on, since the
    // fixture's joystick begins with them on.
    joystick->swipeActive = false;  // the player's own setting
    hero->hitPoints.SetCurrentValue(50.0f);
    JumpOutOfPortal();
    ASSERT_TRUE(amulet.started());
    EXPECT_EQ(tired(), 1.0f);
    EXPECT_TRUE(touch->Immobilized);
    EXPECT_FALSE(joystick->TutorialTapEnabledOverride);

    // 50 + 49 = 99 is one short of full, so the hero has to stay still. The next point makes 100
    // and ends the tutorial.
    Heal(49.0f);
    StepFrames(1);
    EXPECT_TRUE(touch->Immobilized);
    EXPECT_FALSE(Completed("Amulet"));
    Heal(1.0f);
    StepFrames(1);
    EXPECT_TRUE(Completed("Amulet"));
    EXPECT_FALSE(touch->Immobilized);
    EXPECT_EQ(tired(), 0.0f);
    EXPECT_TRUE(joystick->TutorialTapEnabledOverride);
    EXPECT_FALSE(joystick->swipeActive);
}

// Completing here skips the start, so no swipe setting has been put aside yet; writing one back
// regardless could change the player's choice.
TEST_F(AmuletTest, AnEndRegionReachedBeforeThePortalLeavesTheSwipeSettingAsItWas) {
    TutorialAmulet& amulet = MakeAmulet();
    ASSERT_TRUE(joystick->swipeActive);
    Walk(kEnd);
    EXPECT_TRUE(Completed("Amulet"));
    EXPECT_FALSE(amulet.started());
    EXPECT_TRUE(joystick->swipeActive);
    EXPECT_FALSE(touch->Immobilized);
}

TEST_F(AmuletTest, WithoutAJoystickItsSetUpFails) {
    engine::Object::Destroy(joystick->gameObject());
    // Destruction takes effect with the frame, so the joystick is gone before the tutorial looks
    // for it.
    StepFrames(1);
    MakeAmulet();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CAN'T FIND JOYSTICK COMPONENT!"));
    log.Clear();
}

TEST_F(TutorialTest, AStartRegionShownOnStartWaitsItsDelayAndLaterEntriesHookNothing) {
    auto& shotgun = MakeTutorial<TutorialShotgun>("Shotgun");
    auto& start = MakeStart(shotgun);
    // Both fields are set before a frame has run, in time for the region's start. The looks at 1.9
    // and 2.1 seconds lie on either side of the delay.
    start.displayOnStart = true;
    start.displayDelay = 2.0f;
    StepSeconds(1.9f);
    EXPECT_FALSE(hint->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(hint->activeSelf());
    Walk(kStart);
    // The same walk and tap complete the tutorial when the region is entered normally. Here the
    // region has already done its showing, so the entry hooks nothing and the tap passes by.
    Tap();
    EXPECT_FALSE(Completed("Shotgun"));
}

// The shipped templates, as a level's manager creates them.
class TutorialManagerTest : public SceneFixture {
protected:
    TutorialManagerTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {}

    void LoadLevelListing(std::vector<std::string> ids) {
        LoadScene(3, "Level", [ids](engine::Scene&) {
            engine::GameObject::Create("Events").AddComponent<EventManager>();
            // The list is assigned after AddComponent has returned, so the manager can read it
            // only in a later step; the two frames after the load give it time to create the
            // tutorials.
            engine::GameObject::Create("Tutorials").AddComponent<TutorialManager>().tutorialIds = ids;
        });
        StepFrames(2);
    }
};

TEST_F(TutorialManagerTest, OnlyTutorialsNotCompletedInAnEarlierLevelAreCreatedAndAnEmptyListRemovesTheManager) {
    // The record has to be stored before the level loads, because the manager decides then which
    // tutorials to create.
    TutorialManager::db().Save("Tutorials/Move", TutorialManager::TutorialHelper{true});
    LoadLevelListing({"Tutorials/Move", "Tutorials/Shotgun"});
    // The created object goes by the last part of the id, so "Tutorials/Move" would appear in the
    // scene as "Move".
    EXPECT_EQ(engine::GameObject::Find("Move"), nullptr);
    engine::GameObject* shotgun = engine::GameObject::Find("Shotgun");
    ASSERT_NE(shotgun, nullptr);
    EXPECT_EQ(shotgun->transform().position(), engine::Vector3::zero());
    EXPECT_NE(shotgun->GetComponent<TutorialShotgun>(), nullptr);

    // With nothing to create the manager removes its whole object, so later code cannot count on
    // finding one in the level.
    LoadLevelListing({});
    EXPECT_EQ(engine::GameObject::Find("Tutorials"), nullptr);
}

}  // namespace
}  // namespace gloam::testing
