/*
 * Plays one upgrade choice through the real game objects: a reward opens the choice screen, a
 * gamepad picks and confirms a card, and a checkpoint reload restores the run. The constructor
 * builds the level from its json with a few objects added, then swaps in a small test pool before
 * the first frame. The static activation counter shows how often an upgrade was applied, and an
 * error logged along the way fails the test at teardown.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/SceneLoader.h"
#include "engine/core/ObjectQueries.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/Game.h"
#include "game/hero/PlayerCharacter.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/ActManager.h"
#include "game/progression/PlayerState.h"
#include "game/progression/UpgradeOrbRewardData.h"
#include "game/progression/UpgradeSystem.h"
#include "game/ui/UIFlow.h"
#include "game/ui/UpgradesMenu.h"
#include "tests/game/progression/TestUpgrades.h"
#include "tests/support/SceneFixture.h"

namespace {

using namespace gloam;
using namespace gloam::testing;

const TestClasses registered(RegisterTestUpgrades);
// The level is registered, matched to its act and reloaded under this one index, so all three uses
// must agree.
constexpr int kLevel = 6;

// The content's first test level with the HUD (and its choice screen), the input manager and the upgrade
// system added, started as `gloamreach --scene 6` starts it, and a gamepad.
class UpgradeScenarioTest : public SceneFixture {
protected:
    UpgradeScenarioTest()
        : SceneFixture(1234, GLOAM_SOURCE_DIR "/content"),
          gamepad(app().GetService<engine::InputSystem>().AddDevice<engine::Gamepad>()) {
        // These settings are static and outlast a fixture, so they are set before a scene loads; a
        // checkpoint left by an earlier test is then not picked up.
        SaveSystem::SetLoadLastCheckpointOnNextStart(false);
        SaveSystem::SetSetStartingLives(false);
        RegisterGame(app());
        std::ifstream file(GLOAM_SOURCE_DIR "/content/scenes/levels/TestLevel1.json");
        nlohmann::json level = nlohmann::json::parse(file);
        level["objects"].push_back({{"name", "Upgrades"},
                                    {"components", {{{"class", "UpgradeSystem"},
                                                     {"gameSettings", "assets/GeneralGameSettings"},
                                                     {"defaultUpgradeTable", "assets/upgrades/DefaultUpgradesTable"}}}}});
        level["objects"].push_back({{"name", "Input"}, {"components", {{{"class", "InputManager"}}}}});
        level["objects"].push_back({{"prefab", "prefabs/ui/HUDCanvas"}});
        // The builder captures its own copy of the json, complete with the three added objects.
        // The reload in the test runs it again, long after the local variable is gone, so
        // additions must be made before this point.
        scenes().Register(kLevel, "TestLevel1", [level](engine::Scene& scene) {
            engine::SceneLoader::BuildFromJson(scene, level, "scenes/levels/TestLevel1");
        });
        // The order matters: scene 0 is loaded before ActManager is asked for, and the act is set
        // before the level that belongs to it loads.
        scenes().LoadNow(0);
        auto acts = ActManager::Instance();
        acts->SetCurrentAct(acts->GetActDataFromSceneIndex(kLevel));
        scenes().LoadNow(kLevel);
        // Needs the level's UpgradeSystem to exist, so it comes after the load, and no frame may
        // run in between.
        UseTestCatalogue();
    }

    // Reports each logged error as a failure of its own, even when the test body passed.
    void TearDown() override {
        for (const std::string& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << "logged: " << line;
    }

    // Before the first frame: a pool of the tests' upgrades, whose activations are counted.
    void UseTestCatalogue() {
        TestUpgrade::activations = 0;
        auto table = engine::DataAsset::Create<UpgradesTable>();
        table->upgrades.Add({MakeUpgrade<UpgradeA>(3, "Alpha"), {1, 1, 1}}, 1);
        table->upgrades.Add({MakeUpgrade<UpgradeB>(1, "Beta"), {1}}, 1);
        table->upgrades.Add({MakeUpgrade<UpgradeC>(1, "Gamma"), {1}}, 1);
        // Both the table and the pool are replaced, as the system was built with the shipped
        // table. The swap holds for this instance; the level built by the reload names the shipped
        // table again.
        System().defaultUpgradeTable = table;
        System().availableUpgrades = UpgradeExtensions::GetHelper(table->upgrades);
    }

    // Held for two frames and released for two, so that the next tap counts as a new press and not
    // as the same one held on.
    void Tap(engine::Vector2 dpad) {
        gamepad.SetDpad(dpad);
        StepFrames(2);
        gamepad.SetDpad({});
        StepFrames(2);
    }
    void Submit() {
        gamepad.Press("buttonSouth");
        StepFrames(2);
        gamepad.Release("buttonSouth");
        StepFrames(2);
    }

    // These look the object up at each call, because the reload replaces the level's objects. A
    // reference kept across it would dangle. They also dereference without a check, so the level
    // must be loaded.
    PlayerCharacter& Hero() { return *engine::FindObjectOfType<PlayerCharacter>(); }
    PlayerState& State() { return *PlayerState::Instance(); }
    UpgradeSystem& System() { return *UpgradeSystem::Instance(); }
    UpgradesMenu& Menu() { return *engine::FindObjectOfType<UpgradesMenu>(true); }

    engine::Gamepad& gamepad;
};

TEST_F(UpgradeScenarioTest, AClearedEncounterOffersCardsOneIsPickedByGamepadAndAReloadAppliesItOnce) {
    StepSeconds(1.0f);
    // The cleared encounter's reward: an upgrade offer.
    auto reward = engine::DataAsset::Create<UpgradeOrbRewardData>();
    reward->GiveReward(&Hero());
    ASSERT_EQ(State().pendingUpgrades.size(), 2u) << "choicesPerUpgrade of the settings";
    EXPECT_EQ(UIFlow::Instance()->activeScreen(), static_cast<IScreen*>(&Menu()));
    StepSeconds(0.6f);
    ASSERT_EQ(Menu().upgradeOptions.size(), 2u);
    EXPECT_EQ(Menu().selected.Get(), Menu().upgradeOptions[1].Get()) << "the right one of two";

    // Left to the first card, pick it, down to Select, confirm.
    Tap({-1, 0});
    // Pressing on a card picks it without confirming: the selection stays on the card and the
    // offer is still open.
    Submit();
    ASSERT_EQ(Menu().selected.Get(), Menu().upgradeOptions[0].Get());
    // Keeps the card alive after the screen closes, for comparison with the owned copy before and
    // after the reload.
    const std::shared_ptr<UpgradeData> picked = Menu().upgradeOptions[0]->upgrade;
    Tap({0, -1});
    Submit();
    ASSERT_EQ(State().activeUpgrades.size(), 1u);
    EXPECT_TRUE(State().activeUpgrades[0]->IsSameUpgrade(*picked));
    EXPECT_EQ(TestUpgrade::activations, 1) << "applied to the hero";
    EXPECT_EQ(UIFlow::Instance()->activeScreen(), nullptr);
    // Three upgrades are enough for a second pair: a picked Beta or Gamma leaves two, and a picked
    // Alpha still has levels to offer.
    ASSERT_EQ(State().pendingUpgrades.size(), 2u) << "the next offer is drawn at once";
    // The titles are compared, in order, because the reload creates new objects and pointers would
    // differ.
    const std::string nextOffer =
        State().pendingUpgrades[0]->GetFormattedTitle() + "," + State().pendingUpgrades[1]->GetFormattedTitle();

    // The checkpoint saves the run; the reload re-applies the owned upgrade once and keeps the stored offer.
    Hero().transform().SetPosition({0, 0, 10});
    StepFrames(3);
    // Must be set before the load, as the level decides while starting whether to restore the
    // checkpoint. The three frames before it give the checkpoint time to save.
    SaveSystem::SetLoadLastCheckpointOnNextStart(true);
    scenes().LoadScene(kLevel);
    StepFrames(4);
    ASSERT_EQ(State().activeUpgrades.size(), 1u);
    EXPECT_TRUE(State().activeUpgrades[0]->IsSameUpgrade(*picked));
    EXPECT_EQ(TestUpgrade::activations, 2) << "once more on the reload, never twice";
    ASSERT_EQ(State().pendingUpgrades.size(), 2u);
    EXPECT_EQ(State().pendingUpgrades[0]->GetFormattedTitle() + "," + State().pendingUpgrades[1]->GetFormattedTitle(), nextOffer);
    // A late second application would show up during this extra second.
    StepSeconds(1.0f);
    EXPECT_EQ(TestUpgrade::activations, 2);
}

}  // namespace
