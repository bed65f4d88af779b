/*
 * Tests how the hero picks a target with the keyboard or touch module and with the gamepad module.
 * Targets and obstacles are placed around the hero, input is set, frames are stepped, and the
 * focus is read back by object name. The focus is sticky: a hero at rest keeps it, and movement,
 * the target's death or a dirty flag leads to a new search. The melee check is separate from the
 * focus and looks for what stands in reach and arc when asked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/hero/TargetingModulePlayerGamepad.h"
#include "tests/game/hero/HeroFixture.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

class TargetingTest : public HeroFixture {
protected:
    TargetingTest() { SetGameplayType(GameplayType::PC); }

    PlayerCharacter& hero = MakeHero();
    // Bound to the hero's own module, so it has to stay declared after the hero.
    TargetingModuleBase& module = *hero.targetingModuleKeyboard;
    EventRecorder events;

    // Gives "none" both without a focus and with one whose object is gone, so callers need not
    // tell them apart.
    std::string FocusName() {
        auto focus = module.CurrentFocus();
        return focus != nullptr && focus->FocusObject() != nullptr ? focus->FocusObject()->name : "none";
    }
};

// The touch search's choice over a table of scenes: the hero at the origin, the gun's reach 10, the sword's 3,
// its reach toward breakables 2.
TEST_F(TargetingTest, TheTouchSearchPicksTheNearestTargetInSight) {
    struct Case {
        const char* name;
        std::function<void()> build;
        const char* expected;
    };
    // Distance is measured in a straight line: the target at (7, 7.5) is about 10.3 away, past the
    // reach of 10 although neither coordinate is. The crate at 2.5 is found when alone, within the
    // sword's 3, but not beside an enemy, where the limit is 2; at 1.5 it wins again.
    const Case cases[] = {
        {"nearest enemy", [this] { MakeTarget("Near", {0, 0, 4}); MakeTarget("Far", {0, 0, -6}); }, "Near"},
        {"a wall hides the nearer",
         [this] { MakeTarget("Hidden", {0, 0, 4}); MakeWall({0, 1, 2}); MakeTarget("Seen", {0, 0, -6}); },
         "Seen"},
        {"invulnerable and dead are skipped",
         [this] {
             // The shielded and the dead target are both nearer than the living one at 4, so
             // either would win if it were not skipped.
             MakeTarget("Shielded", {0, 0, 2}).Invulnerable = true;
             MakeTarget("Dead", {0, 0, 3}).hitPoints.SetCurrentValue(0);
             MakeTarget("Alive", {4, 0, 0});
         },
         "Alive"},
        {"beyond the reach", [this] { MakeTarget("Distant", {7, 0, 7.5f}); }, "none"},
        {"a melee-only breakable within the sword's reach", [this] { MakeBreakable("Crate", {0, 0, 2.5f}); },
         "Crate"},
        {"an enemy shrinks the breakables' reach",
         [this] { MakeTarget("Enemy", {0, 0, 4}); MakeBreakable("Crate", {2.5f, 0, 0}); }, "Enemy"},
        {"a breakable nearer than the enemy and within its reach",
         [this] { MakeTarget("Enemy", {0, 0, 4}); MakeBreakable("Crate", {1.5f, 0, 0}); }, "Crate"},
        {"a breakable that is not targetable",
         [this] { MakeBreakable("Crate", {0, 0, 1.5f}).TargetableByPlayer = false; }, "none"},
        {"a ranged breakable counts as an enemy would",
         [this] {
             MakeTarget("Enemy", {0, 0, 6});
             // At 5 units it is past the sword's reach, so it can beat the enemy at 6 only by
             // being measured against the gun's.
             MakeBreakable("Barrel", {0, 0, -5}).targetableBy = BreakableObject::TargetableBy::RangedAndMelee;
         },
         "Barrel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.build();
        StepFrames(2);
        EXPECT_EQ(FocusName(), c.expected);
        // The scenes share one hero, so anything left behind would compete in the next case.
        for (const char* tag : {"Enemy", "BreakableObstacles"}) {
            for (auto* object : engine::GameObject::FindGameObjectsWithTag(tag)) engine::Object::Destroy(*object);
        }
        if (auto* wall = engine::GameObject::Find("Wall")) engine::Object::Destroy(*wall);
        // The hero does not move between cases, so without the flag it would have no cause to
        // search again.
        module.FocusDirty = true;
        StepFrames(1);
    }
}

TEST_F(TargetingTest, AStandingHeroKeepsItsFocusQuietlyAndSearchesAgainWhenItMoves) {
    Target& enemy = MakeTarget("Enemy", {0, 0, 4});
    MakeTarget("Other", {0, 0, 5});
    StepFrames(2);
    ASSERT_EQ(FocusName(), "Enemy");
    // Taken as a baseline, because the first search has already raised the event.
    const int focused = events.Count(EventManager::EnemyFocused);
    enemy.transform().SetPosition({0, 0, 6});  // now farther than Other, but still in sight
    StepFrames(3);
    EXPECT_EQ(FocusName(), "Enemy");
    EXPECT_NEAR(module.CurrentFocus()->FocusDistance, 6, 0.01f);
    EXPECT_EQ(events.Count(EventManager::EnemyFocused), focused);

    // Moving forces a search, and Other at 5 now beats Enemy at 6.
    input->move = {1, 0, 0};
    StepFrames(1);
    EXPECT_EQ(FocusName(), "Other");
    EXPECT_EQ(events.Count(EventManager::EnemyFocused), focused + 1);

    input->move = {};
    engine::GameObject::Find("Other")->GetComponent<Target>()->Kill();
    StepFrames(1);
    EXPECT_EQ(FocusName(), "Enemy");  // the focus's death makes the next update search
}

TEST_F(TargetingTest, APausedModuleHasNoFocusUntilItSearchesOnUnpause) {
    MakeTarget("Enemy", {0, 0, 4});
    StepFrames(2);
    module.PauseModule();
    StepFrames(2);
    EXPECT_EQ(FocusName(), "none");
    module.UnpauseModule();
    // No frame is stepped after the unpause, so the call itself must search.
    EXPECT_EQ(FocusName(), "Enemy");
}

TEST_F(TargetingTest, ASwingReachesFiveTimesFurtherIntoAKnockback) {
    Target& pushed = MakeTarget("Pushed", {0, 0, 5});
    // About 3.04 away and 80.5° off forward: beyond the range of 2, but inside the range of 4 and
    // the 90° to either side of a 180° arc.
    Target& side = MakeTarget("Side", {3, 0, 0.5f});
    StepFrames(2);
    auto names = [this](float range, float angle) {
        std::vector<std::string> found;
        for (const auto& hit : module.CheckMeleeHit(range, angle)) found.push_back(hit->name);
        return found;
    };
    EXPECT_TRUE(names(2, 90).empty());
    // At 5 units the target is out of a range of 2, but during a knockback that range counts as
    // 10.
    pushed.PushbackActive = true;
    EXPECT_EQ(names(2, 90), std::vector<std::string>{"Pushed"});
    EXPECT_EQ(names(4, 180).size(), 2u);
    EXPECT_EQ(side.name(), "Side");
}

class GamepadTargetingTest : public HeroFixture {
protected:
    GamepadTargetingTest() {
        SetGameplayType(GameplayType::PC);
        PlayerCharacter& hero = MakeHero();
        gamepad = &engine::GameObject::Create("Gamepad", hero.transform()).AddComponent<TargetingModulePlayerGamepad>();
        gamepad->lineOfSightLayerMask = CombatUtility::CharacterLayer | CombatUtility::BreakablesLayer;
        // Off until ControlSchemeChanged makes it the active module; the tests start on the
        // keyboard one.
        gamepad->SetEnabled(false);
        hero.targetingModuleGamepad = gamepad;
        heroRef = &hero;
    }

    std::string FocusName() {
        auto focus = gamepad->CurrentFocus();
        return focus != nullptr && focus->FocusObject() != nullptr ? focus->FocusObject()->name : "none";
    }

    TargetingModulePlayerGamepad* gamepad = nullptr;
    PlayerCharacter* heroRef = nullptr;
};

TEST_F(GamepadTargetingTest, TheStickPrefersTheNarrowConeAndReleasingItKeepsTheFocus) {
    MakeTarget("Narrow", {0.5f, 0, 8});  // about 3.6° off the stick
    MakeTarget("Wide", {1.5f, 0, 4});    // about 20.6° off, but nearer
    MakeTarget("Outside", {3, 0, 1});
    StepFrames(1);
    heroRef->ControlSchemeChanged(ControlScheme::Gamepad);
    EXPECT_EQ(heroRef->ActiveTargetingModule(), gamepad);
    input->move = {0, 0, 1};
    StepFrames(1);
    EXPECT_EQ(FocusName(), "Narrow");

    input->move = {};
    // Farther away but still within 10, so the released stick has no reason to drop it.
    engine::GameObject::Find("Narrow")->transform().SetPosition({0.5f, 0, 9.5f});
    StepFrames(2);
    EXPECT_EQ(FocusName(), "Narrow");

    // This direction is about 12.7° from Outside and more than 60° from the other two, so the new
    // search changes the focus.
    input->move = {1, 0, 0.1f};
    StepFrames(1);
    EXPECT_EQ(FocusName(), "Outside");
}

// The stick at rest searches nothing, so the swing itself finds what is in its reach and arc as it lands.
TEST_F(GamepadTargetingTest, ASwingWithTheStickAtRestHitsWhatStandsInItsReach) {
    Target& far = MakeTarget("Far", {0, 0, 8});
    StepFrames(1);
    heroRef->ControlSchemeChanged(ControlScheme::Gamepad);
    input->move = {0, 0, 1};
    StepFrames(1);
    input->move = {};
    StepFrames(1);
    ASSERT_EQ(FocusName(), "Far");
    // Placed after the stick was released, so no search has seen it and the focus is still on Far.
    Target& near = MakeTarget("Near", {0.3f, 0, 2});
    StepFrames(2);

    heroRef->InvokeMelee();
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(near.hitPoints.currentValue(), 90);
    EXPECT_FLOAT_EQ(far.hitPoints.currentValue(), 100);
    // The swing hits what it finds without taking over the focus.
    EXPECT_EQ(FocusName(), "Far");
}

}  // namespace
}  // namespace gloam::testing
