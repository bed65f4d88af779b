/*
 * Checks wave encounters from the hero stepping on the trigger to the chained encounter that
 * follows. Encounters are built in code with crabs from the content, and time is stepped while a
 * recorder collects the events, which are then counted or compared in order. A spawner gets one
 * frame to start before it is entered or begun. The next wave is held until the current one's
 * enemies are killed or otherwise gone; after the last one an orb may drop, and taking it starts
 * the next spawner after a delay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/levels/ClearLastWaveCondition.h"
#include "game/levels/ClearXWavesCondition.h"
#include "game/levels/IOrbDropTable.h"
#include "game/levels/WaveSpawn.h"
#include "game/progression/OrbDropTable.h"
#include "game/progression/RewardOrb.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/support/EventRecorder.h"

namespace {

using engine::Vector3;
using gloam::EventManager;
using gloam::EventParam;
using gloam::WaveSpawn;

// Counts the reports instead of keeping a flag, so a condition that reports twice fails the test.
class CountingWatcher final : public gloam::IGameplayConditionWatcher {
public:
    void ConditionMet(gloam::GameplayCondition&) override { ++reports; }
    int reports = 0;
};

// Draws the one orb it holds.
class TestOrbTable final : public gloam::IOrbDropTable {
public:
    engine::GameObject* DrawOrb() override { return orb.Get(); }
    engine::Ref<engine::GameObject> orb;
};

// Crabs from the content's prefab on the enemies' arena; the hero stands 8 units before the encounters, whose
// triggers it enters by stepping onto them.
class WaveSpawnTest : public gloam::testing::EnemyFixture {
protected:
    WaveSpawnTest() {
        hero = &MakeHero(Vector3(0, 0, -8));
        BuildNavMesh();
        recorder = std::make_unique<gloam::testing::EventRecorder>();
    }

    // One wave per list, one point per chance, spread along x some way behind the trigger.
    WaveSpawn& MakeSpawner(const std::string& name, const std::vector<std::vector<int>>& chances,
                           Vector3 at = Vector3(0, 0, 0)) {
        engine::GameObject& object = Create(name);
        object.transform().SetPosition(at);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetIsTrigger(true);
        // The trigger reaches 3 units to each side along x and 1 along z. The tests put a second
        // spawner at x = 10, so its box runs from 7 to 13 and a hero standing in the first doesn't
        // start it.
        box.SetSize(Vector3(6, 2, 2));
        object.AddComponent<engine::Rigidbody>();
        auto& spawner = object.AddComponent<WaveSpawn>();
        spawner.triggerLayers = 1 << kHeroLayer;
        // Each wave waits for the one before to be cleared.
        spawner.maxSecondsBetweenWaves = 1000.0f;
        spawner.maxSpawnDelay = 0.0f;
        for (const auto& wave : chances) {
            WaveSpawn::Wave& added = spawner.waves.emplace_back();
            // A chance of 100 always yields an enemy and 0 never does, so the tests don't hang on
            // random rolls.
            for (int chance : wave) {
                engine::GameObject& point = Create(name + "Point");
                // points.size() is read before the point is added, so it is the point's index:
                // three points stand at x = -4, -2 and 0 from the trigger.
                point.transform().SetPosition(at + Vector3(-4.0f + 2.0f * static_cast<float>(added.points.size()), 0, 8));
                added.points.push_back({point.transform(), crab(), {}, chance, {}});
            }
        }
        return spawner;
    }

    engine::Ref<engine::GameObject> crab() { return Template("prefabs/Crab"); }

    // Warping puts the hero on the trigger at once instead of spending test time on the walk; the
    // two frames let the contact be noticed.
    void EnterTrigger(const WaveSpawn& spawner) {
        hero->agent->Warp(spawner.transform().position());
        StepFrames(2);
    }

    // Leaves out crabs that are dead but still in the level, so KillAll() doesn't kill one twice.
    std::vector<gloam::EnemyCharacter*> LiveEnemies() {
        std::vector<gloam::EnemyCharacter*> live;
        for (auto* enemy : engine::FindObjectsOfType<gloam::EnemyCharacter>()) {
            if (!enemy->IsDead()) live.push_back(enemy);
        }
        return live;
    }
    // Reaches the crabs that are out at this moment; those still to come are untouched. The frame
    // gives the spawner time to act on the deaths before a test looks.
    void KillAll() {
        for (auto* enemy : LiveEnemies()) enemy->Kill();
        StepFrames(1);
    }

    int Count(const char* event) const { return recorder->Count(event); }
    std::vector<std::string> EncounterEvents() const {
        std::vector<std::string> names;
        for (const auto& name : recorder->Names()) {
            if (name == "OnWaveEnemyKilled" || name == "WaveCleared" || name == "OnLastWaveCleared") {
                names.push_back(name);
            }
        }
        return names;
    }
    std::vector<std::string> Warnings() { return log.Messages(engine::LogLevel::Warning); }

    gloam::testing::TestHero* hero = nullptr;
    std::unique_ptr<gloam::testing::EventRecorder> recorder;
};

TEST_F(WaveSpawnTest, TheHeroWalksInAndTwoWavesAreSpawnedCountedAndClearedUntilTheWaveConditionsAreMet) {
    WaveSpawn& spawner = MakeSpawner("Arena", {{100, 100, 100}, {100, 100}});
    auto& lastWave = Create("LastWave").AddComponent<gloam::ClearLastWaveCondition>();
    lastWave.waveSpawner = spawner;
    auto& twoWaves = Create("TwoWaves").AddComponent<gloam::ClearXWavesCondition>();
    twoWaves.wavesToClear = 2;
    CountingWatcher lastWatcher, twoWatcher;
    lastWave.watcher = &lastWatcher;
    twoWaves.watcher = &twoWatcher;
    StepFrames(1);
    lastWave.StartTracking();
    twoWaves.StartTracking();
    EXPECT_EQ(spawner.TotalEnemiesSpawnedCount(), 5);
    EXPECT_TRUE(spawner.HasMore());

    StepSeconds(2.0f);
    EXPECT_EQ(Count("OnWaveSpawnActivated"), 0) << "nothing before the hero walks in";
    EnterTrigger(spawner);
    EXPECT_EQ(Count("OnWaveSpawnActivated"), 1);
    EXPECT_FALSE(spawner.GetComponent<engine::BoxCollider>()->enabled()) << "the trigger works once";
    StepSeconds(4.0f);
    EXPECT_EQ(Count("EnemySpawned"), 3);
    EXPECT_EQ(spawner.remainingEnemiesCount(), 3);
    EXPECT_EQ(LiveEnemies().size(), 3u) << "the second wave waits for the first to be cleared";

    KillAll();
    EXPECT_EQ(spawner.GetNumberOfClearedWaves(), 1);
    EXPECT_EQ(Count("WaveCleared"), 1);
    EXPECT_EQ(lastWatcher.reports, 0);
    StepSeconds(4.0f);
    EXPECT_EQ(Count("EnemySpawned"), 5);
    EXPECT_FALSE(spawner.HasMore());
    KillAll();
    // A wave's last kill comes before its WaveCleared, and the last wave's WaveCleared before
    // OnLastWaveCleared.
    EXPECT_EQ(EncounterEvents(),
              (std::vector<std::string>{"OnWaveEnemyKilled", "OnWaveEnemyKilled", "OnWaveEnemyKilled", "WaveCleared",
                                        "OnWaveEnemyKilled", "OnWaveEnemyKilled", "WaveCleared", "OnLastWaveCleared"}));
    EXPECT_TRUE(spawner.ClearedAllWaves());
    EXPECT_EQ(lastWatcher.reports, 1);
    EXPECT_EQ(twoWatcher.reports, 1);
    // The conditions were given pointers to watchers that live in this test, so they stop before
    // those go out of scope.
    lastWave.StopTracking();
    twoWaves.StopTracking();
}

TEST_F(WaveSpawnTest, AWavesPointsAppearSpreadEvenlyOverItsSpawnDurationEachAfterItsParticles) {
    WaveSpawn& spawner = MakeSpawner("Spread", {{100, 100, 100, 100}});
    std::vector<double> spawnedAt;
    double begun = 0.0;
    gloam::EventHandler note([&](const EventParam&) { spawnedAt.push_back(engine::Time::timeAsDouble()); });
    gloam::EventHandler start([&](const EventParam&) { begun = engine::Time::timeAsDouble(); });
    EventManager::StartListening(EventManager::EnemySpawned, note);
    EventManager::StartListening(EventManager::OnWaveSpawnActivated, start);
    StepFrames(1);
    EnterTrigger(spawner);
    StepSeconds(5.0f);
    // The indexing below needs all four. They are due 0.5, 1.5, 2.5 and 3.5 s after the
    // activation, inside the 5 s stepped.
    ASSERT_EQ(spawnedAt.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // The particle delay i s, then the enemy half a second after its particles.
        EXPECT_NEAR(spawnedAt[static_cast<std::size_t>(i)] - begun, i + 0.5, 3 * kFrame) << "point " << i;
    }
    // Both handlers write to locals of this test, so they are taken off before it returns.
    EventManager::StopListening(EventManager::EnemySpawned, note);
    EventManager::StopListening(EventManager::OnWaveSpawnActivated, start);
}

TEST_F(WaveSpawnTest, SpawnedEnemiesAreNumberedPerSpawnerAndTheirWaveTravelsWithEnemySpawned) {
    WaveSpawn& first = MakeSpawner("First", {{100, 100}});
    WaveSpawn& second = MakeSpawner("Second", {{100}}, Vector3(10, 0, 0));
    StepFrames(1);
    // Begun directly, without the trigger, so both spawners run at the same time. Each numbers
    // from 0: the first gives 0 and 1, the second 0. The ids are sorted later because the order in
    // which the crabs appear doesn't matter.
    first.BeginSpawning();
    second.BeginSpawning();
    StepSeconds(4.0f);
    std::vector<int> ids;
    for (const auto& heard : recorder->heard) {
        if (heard.name != "EnemySpawned") continue;
        EXPECT_EQ(*heard.param.AdditionalParam().As<int>(), 0);
        ids.push_back(heard.param.EventTarget()->GetComponent<gloam::EnemyCharacter>()->characterID);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{0, 0, 1}));
}

TEST_F(WaveSpawnTest, BegunAgainWhileItsLastWaveIsStillComingItEndsOnlyWhenThatWaveIsCleared) {
    WaveSpawn& spawner = MakeSpawner("Twice", {{100, 100, 100}});
    StepFrames(1);
    spawner.BeginSpawning();
    StepSeconds(1.2f);
    // After 1.2 s one crab is out. The second call must not start the wave over, which would bring
    // more than the 3 spawns counted at the end.
    spawner.BeginSpawning();
    KillAll();
    EXPECT_EQ(Count("OnLastWaveCleared"), 0) << "two of its crabs are still to come";
    EXPECT_TRUE(spawner.HasMore());
    StepSeconds(3.0f);
    KillAll();
    EXPECT_EQ(Count("EnemySpawned"), 3);
    EXPECT_EQ(Count("WaveCleared"), 1);
    EXPECT_EQ(Count("OnLastWaveCleared"), 1);
}

// meddle is a plain function pointer, so the cases can pass lambdas without captures; null leaves
// the wave alone. warning is a piece of text expected in the same log line as the spawner's name.
struct EndCase {
    std::string name;
    std::vector<std::vector<int>> chances;
    // Done to the first wave's members once they are out.
    void (*meddle)(std::vector<gloam::EnemyCharacter*>&);
    bool missingTemplate;
    std::string warning;
};

class WaveSpawnEndTest : public WaveSpawnTest, public ::testing::WithParamInterface<EndCase> {};

// Whatever goes wrong, the encounter ends once, with a warning naming the spawner.
TEST_P(WaveSpawnEndTest, TheEncounterStillEndsWithAWarningNamingTheSpawner) {
    const EndCase& c = GetParam();
    WaveSpawn& spawner = MakeSpawner("Broken", c.chances);
    // Done before the first frame, so the spawner starts with the gap in place. It needs a wave
    // with a point, so the case with no waves has to leave missingTemplate off.
    if (c.missingTemplate) spawner.waves.front().points.front().enemyPrefab = nullptr;
    StepFrames(1);
    EnterTrigger(spawner);
    StepSeconds(4.5f);
    auto live = LiveEnemies();
    if (c.meddle != nullptr) c.meddle(live);
    // Each round kills what is out and waits for the next wave. The case of three waves needs more
    // than one round: its first wave is cleared, the empty one is passed over and the third has
    // still to be killed. The limit keeps an encounter that never ends from looping forever.
    for (int round = 0; round < 3 && Count("OnLastWaveCleared") == 0; ++round) {
        StepFrames(2);
        KillAll();
        StepSeconds(4.5f);
    }
    EXPECT_EQ(Count("OnLastWaveCleared"), 1);
    EXPECT_FALSE(spawner.HasMore());
    auto warnings = Warnings();
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(), [&](const std::string& line) {
        return line.find("Broken") != std::string::npos && line.find(c.warning) != std::string::npos;
    })) << "warned: " << ::testing::PrintToString(warnings);
    spawner.BeginSpawning();
    StepSeconds(4.5f);
    EXPECT_EQ(Count("OnLastWaveCleared"), 1) << "begun again after the end, nothing more happens";
    EXPECT_EQ(Count("OnWaveSpawnActivated"), 1);
}

// The two cases that meddle take the first live crab, which must exist; chances of 100 see to
// that. The other crab is left to be killed normally.
INSTANTIATE_TEST_SUITE_P(
    Faults, WaveSpawnEndTest,
    ::testing::Values(
        EndCase{"NoWaves", {}, nullptr, false, "no wave 0"},
        EndCase{"AWaveWhosePointsAllFailTheirRoll", {{100}, {0, 0}, {100}}, nullptr, false, "wave 1 has no enemy"},
        EndCase{"AMemberDestroyedWithoutDying", {{100, 100}},
                [](std::vector<gloam::EnemyCharacter*>& live) { engine::Object::Destroy(live.front()->gameObject()); },
                false, "left without dying"},
        EndCase{"AMemberThatLeftTheLevel", {{100, 100}},
                [](std::vector<gloam::EnemyCharacter*>& live) { live.front()->gameObject().SetActive(false); }, false,
                "left without dying"},
        EndCase{"AMissingEnemyTemplate", {{100, 100}}, nullptr, true, "without an enemy template"}),
    [](const auto& info) { return info.param.name; });

TEST_F(WaveSpawnTest, TheClearedEncounterDropsItsOrbAndStartsTheNextOnlyAfterTheOrbIsCollected) {
    WaveSpawn& first = MakeSpawner("First", {{100}});
    WaveSpawn& next = MakeSpawner("Next", {{100}}, Vector3(10, 0, 0));
    engine::GameObject& orbTemplate = Create("OrbTemplate");
    auto table = engine::DataAsset::Create<TestOrbTable>();
    table->orb = orbTemplate;
    first.orbDropTable = table;
    first.nextWaveSpawner = next;
    first.nextWaveSpawnerActivateDelay = 1.0f;
    StepFrames(1);
    EnterTrigger(first);
    StepSeconds(4.5f);
    KillAll();
    ASSERT_NE(first.droppedOrb(), nullptr);
    EXPECT_EQ(first.droppedOrb()->transform().position(), first.transform().position());
    StepSeconds(3.0f);
    EXPECT_EQ(Count("OnWaveSpawnActivated"), 1) << "the orb is not collected yet";
    // The table hands out orbTemplate itself, but what drops is a separate object, so an event for
    // the template counts as another orb.
    EventManager::TriggerEvent(EventManager::CharacterCollectedOrb, EventParam::NewInstance(&orbTemplate, hero->gameObject()));
    StepSeconds(2.0f);
    EXPECT_EQ(Count("OnWaveSpawnActivated"), 1) << "another orb's collection is not this one's";
    EventManager::TriggerEvent(EventManager::CharacterCollectedOrb,
                               EventParam::NewInstance(first.droppedOrb(), hero->gameObject()));
    // 0.9 s is short of the 1 s delay and 1.1 s is past it, so the start is pinned between the
    // two.
    StepSeconds(0.9f);
    EXPECT_EQ(Count("OnWaveSpawnActivated"), 1);
    StepSeconds(0.2f);
    ASSERT_EQ(Count("OnWaveSpawnActivated"), 2);
    // Searches from the end, since the first activation recorded belongs to the first spawner. The
    // count checked above guarantees a match.
    auto activated = std::find_if(recorder->heard.rbegin(), recorder->heard.rend(),
                                  [](const auto& heard) { return heard.name == "OnWaveSpawnActivated"; });
    EXPECT_EQ(activated->param.EventOrigin().Get(), &next.gameObject());
}

// The shipped waves' orb is a reward orb: the hero's walking into it is what the chained encounter waits for.
TEST_F(WaveSpawnTest, TheHeroTakesTheShippedRewardOrbOfAClearedEncounterAndOnlyThenTheChainedOneBegins) {
    WaveSpawn& first = MakeSpawner("First", {{100}});
    WaveSpawn& next = MakeSpawner("Next", {{100}}, Vector3(10, 0, 0));
    first.orbDropTable = std::dynamic_pointer_cast<gloam::OrbDropTable>(
        app().GetService<engine::AssetDatabase>().LoadAsset("assets/rewards/WaveOrbDropTable"));
    ASSERT_NE(first.orbDropTable, nullptr);
    first.nextWaveSpawner = next;
    first.nextWaveSpawnerActivateDelay = 1.0f;
    StepFrames(1);
    EnterTrigger(first);
    StepSeconds(4.5f);
    // The orb drops at the spawner's position, where the hero stands after entering. He is moved
    // away before the kill, or he would take it at once.
    hero->agent->Warp(Vector3(0, 0, -8));
    KillAll();
    engine::GameObject* orb = first.droppedOrb();
    ASSERT_NE(orb, nullptr);
    ASSERT_NE(orb->GetComponent<gloam::RewardOrb>(), nullptr);
    StepSeconds(3.0f);
    EXPECT_EQ(Count("CharacterCollectedOrb"), 0);
    EXPECT_EQ(Count("OnWaveSpawnActivated"), 1) << "the orb lies untaken";

    hero->agent->Warp(orb->transform().position());
    StepFrames(2);
    ASSERT_EQ(Count("CharacterCollectedOrb"), 1);
    // 1.1 s outlasts both the 1 s delay and the orb's destroy time, so the chained start and the
    // orb's removal can be checked together.
    StepSeconds(1.1f);
    ASSERT_EQ(Count("OnWaveSpawnActivated"), 2);
    auto activated = std::find_if(recorder->heard.rbegin(), recorder->heard.rend(),
                                  [](const auto& heard) { return heard.name == "OnWaveSpawnActivated"; });
    EXPECT_EQ(activated->param.EventOrigin().Get(), &next.gameObject());
    EXPECT_EQ(first.droppedOrb(), nullptr) << "gone after its destroy time";
    EXPECT_EQ(Count("CharacterCollectedOrb"), 1) << "taken once";
}

}  // namespace
