/*
 * Checks how enemies get into a level: the weighted choice of a template, the filling of marked
 * points, the drop and growth of a spawned object, and a nest that releases crabs on a timer. The
 * tests build their scenes in code, then step frames or seconds and read the outcome from the
 * objects, the event recorder or the log. Settings are made before time is stepped, because the
 * components act on them once it runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/levels/RegularSpawn.h"
#include "game/levels/SpawnData.h"
#include "game/levels/SpawnOnGround.h"
#include "game/levels/SpawnVariance.h"
#include "game/levels/SpawnerObject.h"
#include "tests/game/enemies/EnemyFixture.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

using engine::Vector3;
using gloam::EventManager;
using gloam::EventParam;

// percentages and picks are linked by index: entry i belongs to the template named Enemy i. An
// empty error means the table must not log one.
struct VarianceCase {
    std::string name;
    std::vector<int> percentages;
    // Roll → index of the template it picks, -1 for none.
    std::map<int, int> picks;
    std::string error;
};

class SpawnVarianceTest : public gloam::testing::LevelFixture, public ::testing::WithParamInterface<VarianceCase> {};

TEST_P(SpawnVarianceTest, EachTemplateOwnsItsRangeOfTheRoll) {
    const VarianceCase& c = GetParam();
    gloam::SpawnVariance* variance = nullptr;
    std::vector<engine::GameObject*> templates;
    LoadLevel([&] {
        engine::GameObject& point = Create("Point");
        // The point stays inactive while the level loads and is switched on further down, when
        // both lists are filled, so the component meets the complete table.
        point.SetActive(false);
        variance = &point.AddComponent<gloam::SpawnVariance>();
        for (std::size_t i = 0; i < c.percentages.size(); ++i) {
            templates.push_back(&Create("Enemy" + std::to_string(i)));
            variance->possibleEnemyTypes.emplace_back(*templates.back());
        }
        variance->spawnProbabilities = c.percentages;
    });
    variance->gameObject().SetActive(true);
    // The ranges follow one another from 0: with 30 and 70, rolls 0 to 29 pick the first template
    // and 30 to 99 the second. A percentage of 0 gives an empty range, so with 10, 0 and 90 the
    // roll 10 goes to the third.
    for (const auto& [roll, index] : c.picks) {
        EXPECT_EQ(variance->EnemyForRoll(roll), index < 0 ? nullptr : templates[static_cast<std::size_t>(index)])
            << "roll " << roll;
    }
    auto errors = log.Messages(engine::LogLevel::Error);
    if (c.error.empty()) {
        EXPECT_TRUE(errors.empty());
    } else {
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
    }
    log.Clear();
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SpawnVarianceTest,
    ::testing::Values(VarianceCase{"ThirtySeventy", {30, 70}, {{0, 0}, {29, 0}, {30, 1}, {99, 1}}, ""},
                      VarianceCase{"ThreeWays", {10, 0, 90}, {{9, 0}, {10, 2}, {55, 2}}, ""},
                      VarianceCase{"ShortOfAHundredLeavesAGap", {50, 30}, {{49, 0}, {79, 1}, {80, -1}, {99, -1}},
                                   "Probabilities don't sum to 100!"}),
    [](const auto& info) { return info.param.name; });

// One probability stands against an empty list of enemies. As a plain TEST_F on the parameterised
// fixture, this test has no parameter and must not call GetParam().
TEST_F(SpawnVarianceTest, MismatchedListsAreAnError) {
    LoadLevel([&] {
        auto& variance = Create("Point").AddComponent<gloam::SpawnVariance>();
        variance.spawnProbabilities = {100};
    });
    auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("Number of possible enemies and number of probabilities mismatch!"),
              std::string::npos);
    log.Clear();
}

struct FillCase {
    std::string name;
    int variableSpawnProbability;
    int expectedA;
    int expectedB;
};

class RegularSpawnTest : public gloam::testing::LevelFixture, public ::testing::WithParamInterface<FillCase> {};

// 40 fixed points that draw A at 25 % and B at 75 %, and 40 variable points that always draw A: the seeded
// generator gives the same fill at every run, close to the odds.
TEST_P(RegularSpawnTest, FillsTheFixedPointsAndTheVariablePointsThatWinTheirRoll) {
    const FillCase& c = GetParam();
    LoadLevel([&] {
        engine::GameObject& a = Create("A");
        engine::GameObject& b = Create("B");
        for (engine::GameObject* t : {&a, &b}) t->transform().SetPosition(Vector3(0, -50, 0));
        for (int i = 0; i < 80; ++i) {
            engine::GameObject& point = Create("Point");
            // The tag decides the treatment: FixedSpawn points are filled whatever the
            // probability, VariableSpawn points first have to win against
            // variableSpawnProbability.
            point.tag = i < 40 ? "FixedSpawn" : "VariableSpawn";
            auto& variance = point.AddComponent<gloam::SpawnVariance>();
            variance.possibleEnemyTypes = {a, b};
            variance.spawnProbabilities = i < 40 ? std::vector<int>{25, 75} : std::vector<int>{100, 0};
        }
        Create("Spawner").AddComponent<gloam::RegularSpawn>().variableSpawnProbability = c.variableSpawnProbability;
    });
    StepFrames(3);
    int a = 0;
    int b = 0;
    for (const auto& heard : recorder->heard) {
        // Spawned copies are told apart by name: one that starts with A counts for A, the rest for
        // B. The number sent along is -1 here, where a wave's spawns carry the wave's index.
        if (heard.name != "EnemySpawned") continue;
        EXPECT_EQ(*heard.param.AdditionalParam().As<int>(), -1);
        (heard.param.EventTarget()->name.starts_with("A") ? a : b)++;
    }
    EXPECT_EQ(a, c.expectedA);
    EXPECT_EQ(b, c.expectedB);
}

// The fixed points give 11 A and 29 B in all three cases. The variable points add to A alone: none
// at 0, all 40 at 100 (11 + 40 = 51), and 22 of 40 at 50 (11 + 22 = 33).
INSTANTIATE_TEST_SUITE_P(Odds, RegularSpawnTest,
                         ::testing::Values(FillCase{"VariablePointsNever", 0, 11, 29},
                                           FillCase{"VariablePointsAlways", 100, 51, 29},
                                           FillCase{"VariablePointsHalf", 50, 33, 29}),
                         [](const auto& info) { return info.param.name; });

class SpawnOnGroundTest : public gloam::testing::LevelFixture {};

TEST_F(SpawnOnGroundTest, DropsOntoTheGroundAndGrowsFromAFlatLineAlongItsCurve) {
    gloam::SpawnOnGround* spawned = nullptr;
    LoadLevel([&] {
        engine::GameObject& ground = Create("Ground");
        // A box one unit high centred at y = -0.5 has its top at y = 0, which is where the object
        // must land.
        ground.transform().SetPosition(Vector3(0, -0.5f, 0));
        ground.AddComponent<engine::BoxCollider>().SetSize(Vector3(10, 1, 10));
        engine::GameObject& object = Create("Spawned");
        object.transform().SetPosition(Vector3(1, 3, 1));
        object.transform().SetLocalScale(Vector3(2, 2, 2));
        spawned = &object.AddComponent<gloam::SpawnOnGround>();
        spawned->projectionLayers = 1;
        spawned->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    });
    StepFrames(1);
    EXPECT_EQ(spawned->transform().position(), Vector3(1, 0, 1));
    EXPECT_EQ(spawned->transform().localScale(), Vector3(0, 1, 0));
    // Growth runs from (0, 1, 0) to the object's own scale of (2, 2, 2). A quarter of a second is
    // about half way along the linear curve, so x is 2 * 0.5 = 1 and y is 1 + 1 * 0.5 = 1.5.
    StepSeconds(0.25f);
    EXPECT_NEAR(spawned->transform().localScale().x, 1.0f, 0.1f);
    EXPECT_NEAR(spawned->transform().localScale().y, 1.5f, 0.05f);
    StepSeconds(0.5f);
    EXPECT_NEAR(spawned->transform().localScale().x, 2.0f, 0.1f);
}

// A nest 10 units ahead of the hero releasing crabs of the content's prefab.
class SpawnerObjectTest : public gloam::testing::EnemyFixture {
protected:
    SpawnerObjectTest() {
        MakeHero(Vector3(0, 0, -10));
        BuildNavMesh();
        data = engine::DataAsset::Create<gloam::SpawnData>();
        data->spawnObject = Template("prefabs/Crab");
        data->enemiesPerSpawn = 3;
        data->spawnDistanceOffset = 2.0f;
        // With no time offset the releases keep to the 1 s timer, so the tests can step to them.
        data->spawnTimeMaxOffset = 0.0f;
        engine::GameObject& object = Create("Nest");
        nest = &object.AddComponent<gloam::SpawnerObject>();
        nest->spawns = {data};
        nest->numberOfSpawnWaves = 2;
        nest->spawnTimer = 1.0f;
    }

    std::vector<gloam::EnemyCharacter*> Crabs() { return engine::FindObjectsOfType<gloam::EnemyCharacter>(); }

    std::shared_ptr<gloam::SpawnData> data;
    gloam::SpawnerObject* nest = nullptr;
};

TEST_F(SpawnerObjectTest, ReleasesItsFanOnATimerUntilItsBudgetIsSpentThenAFreshSeriesOnTheNextActivation) {
    // Measured in the frame they appear, before they walk off.
    StepSeconds(0.9f);
    // Steps frame by frame to catch the crabs where they were placed. The limit of 30 frames makes
    // a nest that never releases fail the check below instead of looping forever.
    for (int frame = 0; frame < 30 && Crabs().size() < 3; ++frame) StepFrames(1);
    auto first = Crabs();
    ASSERT_EQ(first.size(), 3u);
    std::vector<float> angles;
    for (auto* crab : first) {
        Vector3 p = crab->transform().position();
        EXPECT_NEAR(std::sqrt(p.x * p.x + p.z * p.z), 2.0f, 0.1f);
        // atan2(x, z) measures from the z axis, so 0 is straight ahead. A crab at x = z = 1.41 is
        // 2 units out at 45 degrees.
        angles.push_back(std::round(std::atan2(p.x, p.z) * 180.0f / 3.14159265f));
    }
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, (std::vector<float>{-45, 0, 45}));
    StepSeconds(1.2f);
    EXPECT_EQ(Crabs().size(), 6u);
    StepSeconds(3.0f);
    EXPECT_EQ(Crabs().size(), 6u) << "two releases, then it switches itself off";
    EXPECT_FALSE(nest->isActive());

    // Created after the first series, so the activation is the first event it hears.
    auto recorder = std::make_unique<gloam::testing::EventRecorder>();
    nest->Activate(nullptr);
    ASSERT_EQ(recorder->Count("SpawnObjectActivated"), 1);
    EXPECT_EQ(recorder->heard.front().param.EventTarget().Get(), &nest->gameObject());
    StepSeconds(2.2f);
    EXPECT_EQ(Crabs().size(), 12u);
}

TEST_F(SpawnerObjectTest, WaitingForTheClearItHoldsItsNextReleaseUntilEveryCrabIsGoneDeadOrDestroyed) {
    nest->waitForClear = true;
    StepSeconds(1.1f);
    auto first = Crabs();
    ASSERT_EQ(first.size(), 3u);
    StepSeconds(2.0f);
    EXPECT_EQ(nest->existingSpawnedCount(), 3);
    first[0]->Kill();
    first[1]->Kill();
    StepSeconds(2.0f);
    EXPECT_EQ(nest->existingSpawnedCount(), 1) << "one still alive holds the release";
    // Destroying the object skips Kill(), so the nest has to notice the loss by itself. The 1.2 s
    // then leave room for a full timer period before the next three crabs.
    engine::Object::Destroy(first[2]->gameObject());
    StepSeconds(1.2f);
    EXPECT_EQ(nest->existingSpawnedCount(), 3) << "a crab destroyed without dying is not waited for";
    auto warnings = log.Messages(engine::LogLevel::Warning);
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find("Nest"), std::string::npos);
}

}  // namespace
