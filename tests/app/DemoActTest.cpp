#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "PlaySession.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "game/combat/Character.h"
#include "game/enemies/GenericRangedCharacter.h"
#include "game/enemies/GrandpaRatCharacter.h"
#include "game/enemies/SpittingFishCharacter.h"
#include "game/foundation/EventManager.h"
#include "game/levels/ClearAllEnemiesCondition.h"
#include "game/levels/SpawnerObject.h"
#include "game/persistence/SaveSystem.h"
#include "game/progression/PlayerState.h"
#include "game/world/GateController.h"
#include "tests/app/PlayFixture.h"

namespace gloam::testing {
namespace {

using DemoActTest = PlayFixture;

// The hero's sword reaches this far.
constexpr float kSwordReach = 2.5f;

TEST_F(DemoActTest, TheAutopilotClearsTheFirstLevelOnceAndTheNextStartsWithTheHerosHitPointsAndCoins) {
    Boot(LevelOptions(kLevel1, 7));
    float handedHitPoints = -1;
    int handedCoins = -1;
    std::size_t handedUpgrades = 0;
    onEvent = [&](const Heard& event) {
        if (event.name != EventManager::OnGoingToNextLevel) return;
        handedHitPoints = Hero()->hitPoints.currentValue();
        handedCoins = PlayerState::Instance()->Coins;
        handedUpgrades = PlayerState::Instance()->activeUpgrades.size();
    };
    ASSERT_TRUE(PlayUntil([&] { return Count(EventManager::LevelComplete) > 0; }, 150))
        << "the first level was not cleared in 150 game seconds\n" << output.str();
    EXPECT_EQ(Count(EventManager::CharacterIsKilled), 11)
        << "two placed crabs, an armoured crab, a pirate rat, a fish rat, a training dummy, a mummy, a passive shooter "
           "and three crabs of the waves";
    ASSERT_TRUE(PlayUntil([&] { return Count(EventManager::LevelStarted) == 2; }, 10));
    onEvent = nullptr;
    EXPECT_EQ(ActiveScene(), kLevel1 + 1);
    EXPECT_EQ(Count(EventManager::LevelComplete), 1);
    EXPECT_EQ(Count(EventManager::LevelFailed), 0);
    EXPECT_EQ(Count(EventManager::OnCheckpointReached), 1);
    ASSERT_GT(handedHitPoints, 0) << "the hero went on alive";
    EXPECT_FLOAT_EQ(Hero()->hitPoints.currentValue(), handedHitPoints);
    EXPECT_EQ(static_cast<int>(PlayerState::Instance()->Coins), handedCoins);
    EXPECT_EQ(PlayerState::Instance()->activeUpgrades.size(), handedUpgrades);
    EXPECT_EQ(Finish(), 0) << output.str();
}

TEST_F(DemoActTest, AHeroThatStandsAmongTheEnemiesDiesAndTheLevelFailsOnce) {
    HeadlessRunOptions options = LevelOptions(kLevel1, 7);
    options.passive = true;
    Boot(options);
    ASSERT_TRUE(PlayUntil([&] { return Count(EventManager::LevelFailed) > 0; }, 150))
        << "the crabs did not kill a hero that stood still\n" << output.str();
    EXPECT_TRUE(Hero()->IsDead());
    PlayFrames(5 * 60);
    EXPECT_EQ(Count(EventManager::LevelFailed), 1);
    EXPECT_EQ(Count(EventManager::LevelComplete), 0);
    EXPECT_EQ(ActiveScene(), kLevel1) << "a failed level stays for the game-over screen";
    EXPECT_EQ(Finish(), 0) << output.str();
}

bool OpensOnceEveryEnemyIsGone(const GateController& gate) {
    return std::any_of(gate.openConditions.begin(), gate.openConditions.end(), [](const auto& condition) {
        return dynamic_cast<const ClearAllEnemiesCondition*>(condition.Get()) != nullptr;
    });
}

// The exit waits for every enemy, so an enemy the hero walked past must not end up behind a gate that shut.
TEST_F(DemoActTest, EveryEnemyCanStillBeReachedOnceTheHeroHasWalkedThroughEveryGateBeforeTheExit) {
    for (int level : {kLevel1, kLevel1 + 1, kLevel1 + 2}) {
        HeadlessRunOptions options = LevelOptions(level, 1);
        options.autopilot = false;
        Boot(options);
        PlayFrames(2);
        PlayerCharacter* hero = Hero();
        ASSERT_NE(hero, nullptr);
        engine::Collider* body = hero->gameObject().GetComponent<engine::Collider>();
        ASSERT_NE(body, nullptr);
        std::vector<GateController*> gates = engine::FindObjectsOfType<GateController>();
        std::erase_if(gates, [](const GateController* gate) { return OpensOnceEveryEnemyIsGone(*gate); });
        ASSERT_FALSE(gates.empty()) << "level " << level;
        const engine::Vector3 start = hero->transform().position();
        std::sort(gates.begin(), gates.end(), [&](const GateController* a, const GateController* b) {
            return engine::Vector3::Distance(a->transform().position(), start) <
                   engine::Vector3::Distance(b->transform().position(), start);
        });
        // Each gate opens, and the hero leaves it on its far side, as when it walks through.
        for (GateController* gate : gates) {
            gate->SetIsClosed(false);
            hero->transform().SetPosition(gate->transform().position() + gate->transform().forward() * 2.5f);
            gate->OnTriggerExit(*body);
        }
        // The gates' holes open and close at the next navigation step.
        PlayFrames(1);
        // Reached means the hero can stand within its sword's reach, at the water's edge for a fish in a pool.
        const engine::Vector3 at = hero->transform().position();
        for (engine::GameObject* enemy : engine::GameObject::FindGameObjectsWithTag("Enemy")) {
            engine::NavMeshHit near;
            if (!engine::NavMesh::SamplePosition(enemy->transform().position(), near, kSwordReach,
                                                 engine::NavMesh::AllAreas)) {
                ADD_FAILURE() << enemy->name << " of level " << level << " stands beyond the sword's reach of the ground";
                continue;
            }
            engine::NavMeshPath path;
            engine::NavMesh::CalculatePath(at, near.position, engine::NavMesh::AllAreas, path);
            EXPECT_EQ(path.status(), engine::NavMeshPathStatus::PathComplete)
                << enemy->name << " of level " << level << " cannot be reached from beyond the last gate";
        }
        EXPECT_EQ(Finish(), 0) << output.str();
    }
}

// Each kind of enemy stands in one of the act's levels, set up to act as its kind does; the walk through the
// gates above shows each can be reached.
TEST_F(DemoActTest, TheActPlacesEachKindOfEnemyWhereTheRunMeetsIt) {
    struct Kind {
        const char* what;
        std::function<bool(const EnemyCharacter&)> is;
        int placed = 0;
    };
    std::vector<Kind> kinds = {
        {"a passive shooter",
         [](const EnemyCharacter& enemy) {
             return dynamic_cast<const GenericRangedCharacter*>(&enemy) != nullptr &&
                    enemy.EnemyTendency == EnemyCharacter::Tendency::Passive;
         }},
        {"a grandpa rat with a nest to call its reinforcements from",
         [](const EnemyCharacter& enemy) {
             const auto* grandpa = dynamic_cast<const GrandpaRatCharacter*>(&enemy);
             const engine::GameObject* nest = grandpa != nullptr ? grandpa->spawner.Get() : nullptr;
             return nest != nullptr && nest->GetComponent<SpawnerObject>() != nullptr;
         }},
        // Off the walkable ground, so the water keeps it where it was placed and no one walks to it.
        {"a spitting fish in a pool",
         [](const EnemyCharacter& enemy) {
             engine::NavMeshHit ground;
             return dynamic_cast<const SpittingFishCharacter*>(&enemy) != nullptr &&
                    !engine::NavMesh::SamplePosition(enemy.transform().position(), ground, 1.0f,
                                                     engine::NavMesh::AllAreas);
         }},
    };
    for (int level : {kLevel1, kLevel1 + 1, kLevel1 + 2}) {
        HeadlessRunOptions options = LevelOptions(level, 1);
        options.autopilot = false;
        Boot(options);
        PlayFrames(2);
        for (const EnemyCharacter* enemy : engine::FindObjectsOfType<EnemyCharacter>()) {
            for (Kind& kind : kinds) kind.placed += kind.is(*enemy) ? 1 : 0;
        }
        EXPECT_EQ(Finish(), 0) << output.str();
    }
    for (const Kind& kind : kinds) EXPECT_GT(kind.placed, 0) << "no level of the act has " << kind.what;
}

// The same level in a MOBILE build: the shipped content with the demo levels' settings saying MOBILE.
TEST_F(DemoActTest, OnMobileTheAutopilotWalksAndFightsByTouchAlone) {
    HeadlessRunOptions options = LevelOptions(kLevel1, 11);
    options.contentDir = MobileContent();
    options.recordInput = (files.path() / "touches.txt").string();
    Boot(options);
    ASSERT_TRUE(PlayUntil([&] { return Count(EventManager::PlayerDamageInflicted) >= 3; }, 60))
        << "the hero did not fight by touch\n" << output.str();
    EXPECT_EQ(Count(EventManager::OnCheckpointReached), 1) << "the joystick walked the hero to the checkpoint";
    EXPECT_EQ(Finish(), 0) << output.str();
    std::istringstream steps(ReadFile(options.recordInput));
    int touches = 0;
    for (std::string line; std::getline(steps, line);) {
        if (line.empty() || line[0] == '#' || line.rfind("screen ", 0) == 0) continue;
        EXPECT_NE(line.find("<Touchscreen>"), std::string::npos) << "a step of another device: " << line;
        ++touches;
    }
    EXPECT_GT(touches, 10);
}

TEST_F(DemoActTest, TheAutopilotPlaysTheWholeActAndTheRunEndsWithExitZeroOnceTheActIsCompleted) {
    HeadlessRunOptions options = LevelOptions(kLevel1, 1);
    options.limited = false;
    options.saveDir = (files.path() / "saves").string();
    SaveSystem::SetLoadNextLevelDataOnNextStart(false);
    EXPECT_EQ(RunHeadless(options, output), 0) << output.str();
    const std::string report = output.str();
    for (const char* line : {"level completed: DemoLevel1 (build index 3)", "level completed: DemoLevel2 (build index 4)",
                             "level completed: DemoLevel3 (build index 5)", "level completed: SnakeBossArena", "act completed",
                             "levels cleared: 4\n",
                             "levels failed: 0\n", "errors: 0\n"}) {
        EXPECT_NE(report.find(line), std::string::npos) << "no '" << line << "' in\n" << report;
    }
    // The run meets each thing the act's levels hold: the portal at every start, the first level's jump pad,
    // the second's shop and chest, the third's boulder run; the act ends only through the reward orb and the
    // exit portal of the last level.
    for (const char* met : {"jump pad used: JumpPad", "feature met: Shop", "chest opened", "feature met: BoulderRun"}) {
        EXPECT_NE(report.find(met), std::string::npos) << "the run never met '" << met << "' in\n" << report;
    }
    int portals = 0;
    for (std::size_t at = report.find("out of the portal"); at != std::string::npos;
         at = report.find("out of the portal", at + 1)) {
        ++portals;
    }
    EXPECT_GE(portals, 3) << "every level opens with the portal";
    // The boss arena ends in the act's closing comic; the act-completed screen comes once it has played.
    const std::size_t comic = report.find("screen: ComicScreen", report.find("level completed: SnakeBossArena"));
    EXPECT_NE(comic, std::string::npos) << report;
    EXPECT_NE(report.find("screen: ActCompletedScreen", comic), std::string::npos) << report;
}

// A test level the bot has nothing to do in: no kill, break, wave or checkpoint ever comes.
TEST_F(DemoActTest, AnAutopilotRunThatGoesNowhereEndsAsStuckAndNamesTheLevel) {
    HeadlessRunOptions options = LevelOptions(6, 1);
    options.limited = false;
    options.saveDir = (files.path() / "saves").string();
    EXPECT_EQ(RunHeadless(options, output), PlaySession::kStuck) << output.str();
    EXPECT_NE(output.str().find("stuck in TestLevel1 (build index 6)"), std::string::npos) << output.str();
    EXPECT_LT(engine::Time::timeAsDouble(), PlaySession::kStuckSeconds + 10.0) << "it ended once stuck";
}

}  // namespace
}  // namespace gloam::testing
