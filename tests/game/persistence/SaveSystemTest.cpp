/*
 * Checks level starts, checkpoint saves and the load flags against real files, including files
 * changed behind the store and a writer killed in the middle of saving. A test that restores sets
 * up the level, changes the hero or the wallet, saves, sets a load flag, reloads and reads the
 * live objects. A checkpoint is spread over two files, the run record and the scene record, and
 * the central rule is that they count only as a pair from the same save. Tests that write files
 * directly then put a new SaveStore in place, so that nothing held from before can hide the
 * change.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "game/combat/BreakableObject.h"
#include "game/persistence/CheckpointSaveSet.h"
#include "tests/game/persistence/ContentLevelFixture.h"
#include "tests/support/KillWriter.h"

namespace {

using gloam::SaveSystem;
namespace fs = std::filesystem;

class SaveSystemTest : public gloam::testing::ContentLevelFixture {
protected:
    // The level's first frames: the save system writes the fresh checkpoints one frame after the start.
    void StartLevel() {
        StartAt(kTestLevel1);
        StepFrames(3);
    }
    fs::path SaveFile(const std::string& name) { return fs::path(app().persistentDataPath()) / name; }
    // The json is const, so operator[] adds nothing for a missing key; both keys have to be
    // present.
    static int Coins(const nlohmann::json& persistant) { return persistant["PersistantData"]["coins"].get<int>(); }
};

TEST_F(SaveSystemTest, AtMostOneLoadFlagIsEverSet) {
    SaveSystem::SetLoadNextLevelDataOnNextStart(true);
    // Setting one flag is enough to clear the other; no call here turns the first one off.
    SaveSystem::SetLoadLastCheckpointOnNextStart(true);
    EXPECT_FALSE(SaveSystem::loadNextLevelDataOnNextStart());
    EXPECT_TRUE(SaveSystem::loadLastCheckpointOnNextStart());
    SaveSystem::SetLoadStartingCheckpointOnNextStart(true);
    EXPECT_FALSE(SaveSystem::loadLastCheckpointOnNextStart());
    SaveSystem::SetLoadStartingCheckpointOnNextStart(false);
    EXPECT_FALSE(SaveSystem::loadStartingCheckpointOnNextStart());
}

TEST_F(SaveSystemTest, AFreshStartBroadcastsNothingAndMakesTheLevelTheContinueScene) {
    StartLevel();
    EXPECT_EQ(SaveSystem::continueSceneIndex(), kTestLevel1);
    // Both events stand for a save having been loaded. A fresh start writes files but loads none,
    // so neither may have fired.
    EXPECT_TRUE(Saves().onSceneSaveLoaded.isFired() == false);
    EXPECT_FALSE(Saves().onPersistantSaveLoaded.isFired());
    // A fresh start writes the starting and the last checkpoint, so a retry before the first
    // checkpoint is reached has files to load.
    for (const char* file : {"StartCheckpointPersistantData.stow", "StartCheckpointSceneData.stow",
                             "LastCheckpointPersistantData.stow", "LastCheckpointSceneData.stow"}) {
        EXPECT_TRUE(store().FileExists(file)) << file;
    }
    SaveSystem::ClearContinueData();
    EXPECT_FALSE(SaveSystem::hasContinueData());
}

TEST_F(SaveSystemTest, PlayFromTheMenuResetsTheLivesAndSavesThem) {
    // Stands for the count left by an earlier run, and has to be stored before the level starts.
    store().Save("LivesCurrency", 1);
    SaveSystem::SetSetStartingLives(true);
    SaveSystem::SetLoadLastCheckpointOnNextStart(false);
    StartLevel();
    EXPECT_EQ(State().Lives.amount, 3);
    EXPECT_FALSE(SaveSystem::setStartingLives());
    EXPECT_EQ(store().Load("LivesCurrency", 0), 3) << "an earlier run's count never comes back";
    // The flag is already off for this second start, so the 3 cannot come from another reset.
    Reload();
    EXPECT_EQ(State().Lives.amount, 3);
}

TEST_F(SaveSystemTest, RestoringFullHealthRewritesOnlyThePointsOfBothCheckpoints) {
    StartLevel();
    State().Coins.Add(12);
    Hero().hitPoints.SetCurrentValue(30);
    Saves().SaveLastCheckpoint();
    // Has to follow the save, so that the stored points are the 30 to be replaced. After the
    // reload the hero has 100 while the 12 coins are unchanged.
    Saves().RestorePlayerHealthAndEnergyToFull();
    SaveSystem::SetLoadLastCheckpointOnNextStart(true);
    Reload();
    EXPECT_FLOAT_EQ(Hero().hitPoints.currentValue(), 100.0f);
    EXPECT_EQ(State().Coins.amount, 12) << "the rest of the run record stays";
    EXPECT_FALSE(SaveSystem::loadLastCheckpointOnNextStart());
}

TEST_F(SaveSystemTest, ACheckpointSaveCutShortBetweenItsFilesFallsBackToTheLastWholeOne) {
    StartLevel();
    State().Coins.Add(7);
    Hero().transform().SetPosition({0, 0, 3});
    Saves().SaveLastCheckpoint();
    // Keeps the first save's scene record byte for byte; binary mode prevents line-ending changes
    // on the way in and out.
    std::ifstream in(SaveFile("LastCheckpointSceneData.stow"), std::ios::binary);
    std::string sceneBefore((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Closed before the next save, because some platforms refuse to replace a file that is still
    // open.
    in.close();
    State().Coins.Add(2);
    Hero().transform().SetPosition({0, 0, 4});
    Saves().SaveLastCheckpoint();
    // As if the save died after the run record and before the scene record.
    std::ofstream(SaveFile("LastCheckpointSceneData.stow"), std::ios::binary | std::ios::trunc) << sceneBefore;
    // Assigned into the registered service, so references to the store stay valid while its
    // contents start over from the files.
    app().GetService<engine::SaveStore>() = engine::SaveStore(app());

    // On disk the run record is now from the second save (9 coins) and the scene record from the
    // first (z 3). Mixing them would give 9 coins at z 3; the restore has to give 7 coins at z 3,
    // the first save as a whole.
    SaveSystem::SetLoadLastCheckpointOnNextStart(true);
    Reload();
    EXPECT_EQ(State().Coins.amount, 7) << "never the new run record with the old scene record";
    EXPECT_EQ(Hero().transform().position(), engine::Vector3(0, 0, 3));
    // Asserted, not expected, because the next line reads element 0.
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_NE(log.Messages(engine::LogLevel::Warning)[0].find("do not hold one whole checkpoint save"), std::string::npos);
    ClearWarnings();
}

TEST_F(SaveSystemTest, ADamagedCheckpointFileIsSetAsideAndTheLevelStartsFreshKeepingTheOtherSaves) {
    StartLevel();
    State().Coins.Add(5);
    Saves().SaveLastCheckpoint();
    // The temporary stream closes at the end of the statement, so the broken text is on disk
    // before the store is replaced.
    std::ofstream(SaveFile("LastCheckpointPersistantData.stow"), std::ios::trunc) << "{ not json";
    app().GetService<engine::SaveStore>() = engine::SaveStore(app());

    SaveSystem::SetLoadLastCheckpointOnNextStart(true);
    Reload();
    // The 5 saved coins are lost with the damaged file, and the level starts with none instead of
    // failing to load.
    EXPECT_EQ(State().Coins.amount, 0);
    EXPECT_FALSE(Saves().onPersistantSaveLoaded.isFired());
    // The act records live in a file of their own, so damage to a checkpoint must not reach them.
    EXPECT_TRUE(store().KeyExists("TestAct", gloam::ActManager::kActFile));
    EXPECT_EQ(SaveSystem::continueSceneIndex(), kTestLevel1);
    EXPECT_TRUE(store().FileExists("LastCheckpointPersistantData.stow")) << "the fresh start saved again";
    EXPECT_GE(log.Count(engine::LogLevel::Warning), 2) << "set aside, then the fresh start";
    ClearWarnings();
}

// An empty stored version means that nothing is stored, and first is the answer expected from the
// first read.
struct VersionCase {
    std::string running;
    std::string stored;
    bool first;
};

class VersionTest : public gloam::testing::ContentLevelFixture, public ::testing::WithParamInterface<VersionCase> {
protected:
    // WithVersion is static because it runs before the base fixture is constructed.
    VersionTest() : ContentLevelFixture(WithVersion(GetParam().running)) {}
    static engine::ApplicationOptions WithVersion(std::string version) {
        auto options = Options(1234);
        options.version = std::move(version);
        return options;
    }
};

TEST_P(VersionTest, OnlyTheFirstReadAfterAnUpdateSaysSo) {
    if (!GetParam().stored.empty()) store().Save(SaveSystem::gameVersionKey, GetParam().stored);
    EXPECT_EQ(SaveSystem::isNewVersionInstalled(), GetParam().first);
    // The first read uses up the answer, so a second one says no in every case.
    EXPECT_FALSE(SaveSystem::isNewVersionInstalled());
}

// 1.9 over 1.10 is no update, since the parts compare as numbers and 10 is above 9; compared as
// text, 1.9 would look newer. 1.2.1 counts as newer than 1.2, and a running version that is not a
// number is not reported even with nothing stored.
INSTANTIATE_TEST_SUITE_P(Versions, VersionTest,
                         ::testing::Values(VersionCase{"1.2", "", true}, VersionCase{"1.2", "1.2", false},
                                           VersionCase{"1.9", "1.10", false}, VersionCase{"1.2.1", "1.2", true},
                                           VersionCase{"test", "", false}),
                         [](const auto& info) {
                             std::string name = info.param.running + "Over" + (info.param.stored.empty() ? "None" : info.param.stored);
                             // Test names may hold only letters, digits and underscores, so 1.9
                             // over 1.10 becomes 1_9Over1_10. The cast is needed because isalnum
                             // is undefined for negative char values.
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// A child process saves checkpoints over and over, each with coins and a hero position of the same
// generation, and is killed at random moments: every read afterwards sees one whole generation, never older.
TEST_F(SaveSystemTest, ACheckpointSaveKilledAtAnyMomentLeavesTheOldOrTheNewSetWhole) {
    StartLevel();
    // The order here fixes the order of the values read back: index 0 is the run record, index 1
    // the scene record.
    const std::vector<gloam::CheckpointSaveSet::Keys> files{
        {"LastCheckpointPersistantData.stow", {"PersistantData"}}, {"LastCheckpointSceneData.stow", {"SceneData"}}};
    // A fixed seed repeats the same delays on each run, though where in a save the kill lands
    // still varies.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    int previous = 0;
    for (int round = 0; round < 20; ++round) {
        const auto saveForever = [&](const gloam::testing::Committed& committed) {
            // Runs in the child until it is killed. Its changes to the wallet and the hero do not
            // reach this process, which learns the generation from the files alone.
            for (int generation = previous + 1;; ++generation) {
                State().Coins.Set(generation);
                Hero().transform().SetPosition({static_cast<float>(generation), 0, 0});
                Saves().SaveLastCheckpoint();
                // Signals once the round's first save is complete, which is what allows the check
                // for a generation above the previous one. With previous at 5, the child saves 6,
                // signals and goes on; a kill during the save of 8 has to leave 7 or 8 whole.
                if (generation == previous + 1) committed();
            }
        };
        ASSERT_TRUE(gloam::testing::KillWriter(saveForever, std::chrono::microseconds(delayMicroseconds(random))));

        // A new store each round, so the values come from disk and not from an earlier read.
        engine::SaveStore fresh(app().persistentDataPath());
        auto values = gloam::CheckpointSaveSet::Read(fresh, kTestLevel1, files);
        ASSERT_TRUE(values.has_value()) << "no whole set after round " << round;
        int coins = Coins((*values)[0]);
        float x = (*values)[1]["SceneData"]["position"][0].get<float>();
        // Exact comparison works while generations stay below 2^24, up to which a float holds
        // every whole number.
        ASSERT_EQ(static_cast<float>(coins), x) << "a run record paired with another save's scene record";
        ASSERT_GT(coins, previous) << "a whole save was lost";
        previous = coins;
    }
    ClearWarnings();
}

}  // namespace
