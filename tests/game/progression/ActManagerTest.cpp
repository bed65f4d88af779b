/*
 * Tests how acts are selected, recorded, ordered and unlocked, using four small acts built in code
 * instead of the shipped ones. Load() places a manager with those acts in a new scene; calling it
 * again replaces the manager but keeps the save store and the configs, which is how a restart is
 * played. Questions about a level's place depend on the active scene's build index together with
 * the selected act, so the tests vary both. The requirement kinds are also checked alone, without
 * a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/save/SaveStore.h"
#include "game/progression/ActManager.h"
#include "game/progression/CompletedOtherActRequirement.h"
#include "game/progression/GenericRequirement.h"
#include "tests/support/SceneFixture.h"

namespace {

using gloam::ActConfig;
using gloam::ActManager;

// Levels are named after their build index, so index 3 gives "Level3" and a test can ask by name
// or by index. A null requirement means the act has none.
std::shared_ptr<ActConfig> Act(std::string key, std::vector<int> levels, bool unlocked = false,
                               std::shared_ptr<gloam::GenericRequirement> requirement = nullptr) {
    auto act = engine::DataAsset::Create<ActConfig>();
    act->key = std::move(key);
    for (int index : levels) act->levels.push_back({"Level" + std::to_string(index), index});
    act->unlockedByDefault = unlocked;
    act->unlockRequirement = std::move(requirement);
    return act;
}

// Acts "One" (levels 3 to 6), "Two" (7, 8, needs One completed), "Stars" (9, needs 4 stars) and "Empty" (no
// levels), the manager placed in a scene of the given build index.
class ActManagerTest : public gloam::testing::SceneFixture {
protected:
    void Load(int buildIndex = 3) {
        auto completedOne = engine::DataAsset::Create<gloam::CompletedOtherActRequirement>();
        auto stars = engine::DataAsset::Create<gloam::TotalStarsCollectedRequirement>();
        stars->starsNeeded = 4;
        // Built once per test, so a second Load() hands the new manager the same config objects;
        // the restart test compares them by pointer. The requirements created above go unused in
        // that case.
        if (configs.empty()) {
            configs = {Act("One", {3, 4, 5, 6}, true), Act("Two", {7, 8}, false, completedOne),
                       Act("Stars", {9}, false, stars), Act("Empty", {})};
            // Act "Two" already shares this requirement object, so act "One" can be filled in once
            // it exists.
            completedOne->otherAct = configs[0];
        }
        LoadScene(buildIndex, "Scene" + std::to_string(buildIndex),
                  [this](engine::Scene&) { Create("Acts").AddComponent<ActManager>().actConfigs = configs; });
        // Renewed on every Load(); a pointer kept from before belongs to the manager of the
        // replaced scene.
        acts = ActManager::Instance().Get();
    }
    engine::SaveStore& store() { return app().GetService<engine::SaveStore>(); }

    std::vector<std::shared_ptr<ActConfig>> configs;
    ActManager* acts = nullptr;
};

TEST_F(ActManagerTest, AFreshActFileGetsEveryDefaultRecordAndSelectsTheFirstAct) {
    Load();
    for (const char* key : {"One", "Two", "Stars", "Empty"}) EXPECT_TRUE(store().KeyExists(key, ActManager::kActFile));
    EXPECT_EQ(acts->selectedActKey(), "One");
    EXPECT_TRUE(acts->FindAct("One")->unlocked);
    EXPECT_FALSE(acts->FindAct("Two")->unlocked);
}

TEST_F(ActManagerTest, TheSelectionAndTheRecordsSurviveARestart) {
    Load();
    EXPECT_TRUE(acts->SelectAct("Two"));
    // An unknown key and a null act are both refused and leave "Two" selected, so the score below
    // goes to its record.
    EXPECT_FALSE(acts->SelectAct("Nope"));
    EXPECT_FALSE(acts->SelectAct(std::shared_ptr<ActConfig>()));
    acts->currentAct()->score = 2;
    acts->SaveCurrentAct();
    Load();
    EXPECT_EQ(acts->selectedActKey(), "Two");
    EXPECT_EQ(acts->FindAct("Two")->score, 2);
    EXPECT_EQ(acts->FindAct("Two")->config, configs[1]);
}

TEST_F(ActManagerTest, ASelectedKeyNoLongerInTheBuildSelectsTheFirstAct) {
    // Stored before Load(), because the manager picks its selection as it starts.
    store().Save(ActManager::selectedActStowKey, std::string("Gone"), ActManager::kActFile);
    Load();
    EXPECT_EQ(acts->selectedActKey(), "One");
}

// next is empty where no level follows, and number counts from 1 across the acts, not within one.
struct LevelQuery {
    std::string act;
    int scene;
    bool last;
    std::optional<int> next;
    int number;
};

class ActQueryTest : public ActManagerTest, public ::testing::WithParamInterface<LevelQuery> {};

TEST_P(ActQueryTest, WhereASceneStandsInTheCurrentAct) {
    const LevelQuery& q = GetParam();
    Load(q.scene);
    // Selecting an act that does not hold the active scene is allowed, and the last row of the
    // table relies on it.
    ASSERT_TRUE(acts->SelectAct(q.act));
    EXPECT_EQ(acts->IsLastLevelInAct(), q.last);
    EXPECT_EQ(acts->IsLastLevelInAct("Level" + std::to_string(q.scene)), q.last);
    auto next = acts->GetNextLevel();
    EXPECT_EQ(next ? std::optional<int>(next->sceneBuildIndex) : std::nullopt, q.next);
    // The levels of earlier acts are added in: scene 7 is the first of "Two", after the four of
    // "One", so it is number 5. Scene 3 asked under "Two" also gives 5, from four levels in "One",
    // one in "Stars" and none in "Empty".
    EXPECT_EQ(acts->GetLevelNumber({"Level" + std::to_string(q.scene), q.scene}), q.number);
    // A scene inside the act either has a next level or is the last, so having neither means it is
    // not in the act.
    EXPECT_EQ(acts->GetCurrentLevel().has_value(), q.next.has_value() || q.last);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, ActQueryTest,
    ::testing::Values(LevelQuery{"One", 3, false, 4, 1}, LevelQuery{"One", 4, false, 5, 2},
                      LevelQuery{"One", 6, true, std::nullopt, 4}, LevelQuery{"Two", 7, false, 8, 5},
                      LevelQuery{"Two", 8, true, std::nullopt, 6},
                      // A scene outside the current act: not its last level, no next one, counted past every other act.
                      LevelQuery{"Two", 3, false, std::nullopt, 5}),
    [](const auto& info) { return info.param.act + "Scene" + std::to_string(info.param.scene); });

TEST_F(ActManagerTest, TheLastPlayableLevelIsTheLastOfTheLastActWithLevels) {
    // Scene 9 counts as last although "Empty" follows, since that act has no levels. Scenes 8 and
    // 6 end their own acts but not the build. No act is selected here, so the scene alone decides.
    for (auto [scene, last] : std::vector<std::pair<int, bool>>{{9, true}, {8, false}, {6, false}}) {
        Load(scene);
        EXPECT_EQ(acts->IsLastPlayableActLevelInBuild(), last) << "scene " << scene;
    }
}

TEST_F(ActManagerTest, StarsCountTheBestOfEachActAndUnlockActsTheirRequirementsLetThrough) {
    Load();
    acts->FindAct("One")->score = 2;
    acts->FindAct("One")->previousBestScore = 3;
    acts->FindAct("Empty")->score = 1;
    // "One" gives the better of 2 and 3, "Empty" gives 1, and the sum of 4 is just what "Stars"
    // needs.
    EXPECT_EQ(acts->totalStars(), 4);

    // One is not completed yet: Two stays locked; the stars let Stars through; Empty has no requirement.
    acts->CheckForUnlockedActs();
    std::vector<std::string> unlocked;
    for (const auto& act : acts->pendingUnlockedActs) unlocked.push_back(act->config->key);
    EXPECT_EQ(unlocked, (std::vector<std::string>{"Stars", "Empty"}));
    EXPECT_TRUE(acts->FindAct("Stars")->unlockPending);

    acts->FindAct("One")->completedCount = 1;
    acts->CheckForUnlockedActs();
    // The list is made anew by each check, so "Stars" and "Empty" from the first call are gone
    // from it.
    ASSERT_EQ(acts->pendingUnlockedActs.size(), 1u) << "acts already unlocked are not listed again";
    EXPECT_EQ(acts->pendingUnlockedActs[0]->config->key, "Two");
    // Nothing is saved explicitly before this restart, so the unlock check has to store its result
    // itself.
    Load();
    EXPECT_TRUE(acts->FindAct("Two")->unlocked) << "an unlock is saved";
}

TEST(RequirementTest, LockTextsAndTheAlwaysAndNeverKinds) {
    EXPECT_TRUE(gloam::GenericRequirement().RequirementsAreMet());
    EXPECT_FALSE(gloam::PermaBlockedRequirement().RequirementsAreMet());
    gloam::ComingSoonRequirement soon;
    EXPECT_FALSE(soon.RequirementsAreMet());
    EXPECT_EQ(soon.description(), "COMING SOON");
    gloam::HeroLevelReachedRequirement hero;
    hero.heroLevel = 7;
    // Met although no hero exists in this test; the level set above shows up in the text alone.
    EXPECT_TRUE(hero.RequirementsAreMet());
    EXPECT_EQ(hero.description(), "UNLOCK AT <sprite=1> 7 LVL");
    gloam::TotalStarsCollectedRequirement stars;
    // No star count is set, so the 3 is the requirement's default.
    EXPECT_EQ(stars.description(), "UNLOCK AT <sprite=0> 3");
    gloam::CompletedOtherActRequirement other;
    EXPECT_TRUE(other.RequirementsAreMet()) << "without another act";
    other.otherAct = Act("Prologue", {3});
    other.otherAct->title = "ACT 0";
    // The text uses the other act's title, not its key "Prologue".
    EXPECT_EQ(other.description(), "COMPLETE ACT 0");
}

}  // namespace
