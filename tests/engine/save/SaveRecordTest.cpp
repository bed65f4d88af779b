/*
 * Checks that reflected records survive a trip through SaveStore and the disk. The fixture starts
 * an application whose content folder is a temporary directory with two authored assets in it; the
 * application's own store writes, and a second store on the same save directory reads, so the
 * values have to come from the file and not from memory. Some tests also parse the JSON directly
 * to pin its layout, and others write a file by hand to see what happens to a record that does not
 * fit its type.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/save/SaveStore.h"
#include "tests/engine/save/SaveTestTypes.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDirectory.h"

namespace save_test {
namespace {

using engine::SaveStore;
namespace fs = std::filesystem;

constexpr const char* kSceneFile = "LastCheckpointSceneData.stow";
constexpr const char* kRunFile = "LastCheckpointPersistantData.stow";

// An application with authored assets in its own content folder.
class SaveRecordTest : protected gloam::testing::TempDirectory, public gloam::testing::SceneFixture {
protected:
    // TempDirectory is the first base, so its path exists by the time SceneFixture is given it.
    // The assets are written in the constructor body, which still comes before a test body can
    // load them.
    SaveRecordTest() : SceneFixture(1234, TempDirectory::string()) {
        Write("assets/Rewards/Gold.json", R"({"class": "SaveReward", "coins": 50})");
        Write("assets/Upgrades/Fire.json", R"({"class": "SaveFireUpgrade", "power": 2, "burn": 3})");
    }

    // An ofstream does not create missing folders and would fail silently, so the parents are made
    // first. The temporary stream closes at the end of its statement, which leaves the file
    // complete on return.
    void Write(const std::string& relative, const std::string& text) const {
        fs::path file = path() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    engine::AssetDatabase& assets() { return app().GetService<engine::AssetDatabase>(); }
    SaveStore& store() { return app().GetService<SaveStore>(); }
    // A store that has never seen the values in memory, in the same application (so the same assets).
    SaveStore Reread() { return SaveStore(app().persistentDataPath()); }
    // Reads the file without going through a store, so a test can see the stored form itself. A
    // missing key comes back as JSON null and fails the comparison that follows.
    nlohmann::json Stored(const std::string& file, const std::string& key) {
        std::ifstream in(fs::path(app().persistentDataPath()) / file);
        return nlohmann::json::parse(in)["values"][key];
    }
};

// Stricter than comparing the floats with ==, which holds 0.0 and -0.0 to be equal.
std::uint32_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }

TEST_F(SaveRecordTest, RecordsTravelFieldByFieldAndAssetsComeBackAsTheSameInstance) {
    auto gold = assets().Load<SaveReward>("assets/Rewards/Gold");
    const float awkward = std::bit_cast<float>(0x15ae43fdu);  // its shortest text reads back as a neighbour

    SavedScene scene;
    scene.position = engine::Vector3(1.5f, -2, 0.1f);
    scene.rotation = engine::Quaternion(0, 0.7071068f, 0, 0.7071068f);
    // The largest 64-bit integer is far above 2^53, so passing it through a double would change
    // it.
    scene.enemies = {std::numeric_limits<std::int64_t>::max(), 12};
    scene.modifiers = {{"armor", 1, 1, awkward}, {"speed", 2, 1, std::numeric_limits<float>::max()}};
    scene.session.questsTrack = {{4, true}, {5, false}};
    scene.session.levelProgressOnDeath = {{2, 0.25f}};
    scene.session.livesLost = 2;
    scene.questHelper = std::make_shared<SavedQuest>(SavedQuest{0.5f, true, gold});
    store().Save("SceneData", scene, kSceneFile);

    auto loaded = Reread().LoadRequired<SavedScene>("SceneData", kSceneFile);
    EXPECT_EQ(Bits(loaded.position.z), Bits(0.1f));
    EXPECT_EQ(Bits(loaded.rotation.y), Bits(0.7071068f));
    EXPECT_EQ(loaded.enemies, scene.enemies);
    ASSERT_EQ(loaded.modifiers.size(), 2u);
    EXPECT_EQ(loaded.modifiers[0].name, "armor");
    EXPECT_EQ(Bits(loaded.modifiers[0].value), Bits(awkward));
    EXPECT_EQ(loaded.modifiers[1].value, std::numeric_limits<float>::max());
    EXPECT_EQ(loaded.session.questsTrack, scene.session.questsTrack);
    EXPECT_EQ(loaded.session.levelProgressOnDeath, scene.session.levelProgressOnDeath);
    EXPECT_EQ(loaded.session.livesLost, 2);
    ASSERT_NE(loaded.questHelper, nullptr);
    EXPECT_TRUE(loaded.questHelper->claimedReward);
    // Comparing shared_ptrs compares addresses. An asset rebuilt from its fields would hold the
    // same 50 coins and still fail here.
    EXPECT_EQ(loaded.questHelper->prerolledReward, gold) << "the very same shared asset, not an equal copy";

    auto stored = Stored(kSceneFile, "SceneData");
    EXPECT_EQ(stored["questHelper"]["prerolledReward"], gold->id()) << "assets are stored by stable id";
    EXPECT_EQ(stored["modifiers"][0]["name"], "armor") << "fields by name";
    // No warning means that no field was skipped or replaced while reading.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// LoadRequired accepts no default, so the record must really have been written even though nothing
// in it was set.
TEST_F(SaveRecordTest, AFreshRecordRoundTripsWithItsNoneAndEmptyFields) {
    store().Save("SceneData", SavedScene{}, kSceneFile);
    auto loaded = Reread().LoadRequired<SavedScene>("SceneData", kSceneFile);
    EXPECT_EQ(loaded.questHelper, nullptr);
    EXPECT_TRUE(loaded.enemies.empty());
    EXPECT_TRUE(loaded.session.questsTrack.empty());
    // An unset rotation is the identity, with w at 1; a reader that zeroed the record first would
    // show up here.
    EXPECT_EQ(loaded.rotation.w, 1.0f);

    // Nothing was saved to this file, so the result is the default passed in.
    auto absent = store().Load("ActSessionData", SavedSession{}, "StartCheckpointPersistantData.stow");
    EXPECT_TRUE(absent.questsTrack.empty());
    EXPECT_TRUE(absent.levelProgressOnDeath.empty());
}

// One list holds a run-time copy and the authored asset it was cloned from. The two must be told
// apart when stored: the asset returns as the shared instance, the copy as a new object with its
// own state.
TEST_F(SaveRecordTest, RunTimeCopiesAndPolymorphicRecordsComeBackAsNewObjectsOfTheirClass) {
    auto fire = assets().Load<SaveUpgrade>("assets/Upgrades/Fire");
    // Cloned through a SaveUpgrade reference, yet the copy has to stay a SaveFireUpgrade, which
    // the cast after loading checks.
    auto owned = engine::DataAsset::Clone(*fire);
    // Fire.json gives no level, so the asset keeps the default 1. A 4 after loading can only be
    // the copy's own state.
    owned->currentLevel = 4;
    std::vector<std::shared_ptr<SaveUpgrade>> upgrades{owned, fire};
    // Held through the base on purpose: the declared type does not tell the reader which class to
    // build, so the file has to.
    std::shared_ptr<SaveEffect> slow = std::make_shared<SaveSlow>();
    std::static_pointer_cast<SaveSlow>(slow)->factor = 0.25f;
    store().Batch(kRunFile).Save("ActiveUpgrades", upgrades).Save("effect", slow).Commit();

    SaveStore reread = Reread();
    auto loaded = reread.LoadRequired<std::vector<std::shared_ptr<SaveUpgrade>>>("ActiveUpgrades", kRunFile);
    ASSERT_EQ(loaded.size(), 2u);
    auto copy = std::dynamic_pointer_cast<SaveFireUpgrade>(loaded[0]);
    ASSERT_NE(copy, nullptr) << "the copy keeps its class";
    EXPECT_NE(loaded[0], owned);
    EXPECT_NE(loaded[0], fire) << "a run-time copy is not turned back into the shared asset";
    EXPECT_EQ(copy->currentLevel, 4);
    // The 3 started in Fire.json and went through the clone, the save and the load, which shows
    // that fields of the derived class are kept too.
    EXPECT_EQ(copy->burn, 3.0f);
    EXPECT_FALSE(copy->isAuthored());
    EXPECT_EQ(loaded[1], fire);
    EXPECT_EQ(Stored(kRunFile, "ActiveUpgrades")[0]["class"], "SaveFireUpgrade");

    auto effect = reread.LoadRequired<std::shared_ptr<SaveEffect>>("effect", kRunFile);
    auto loadedSlow = std::dynamic_pointer_cast<SaveSlow>(effect);
    ASSERT_NE(loadedSlow, nullptr);
    EXPECT_EQ(loadedSlow->factor, 0.25f);
}

// Saving without a file name goes to SaveFile.stow. The fallback given to Load is Low, so getting
// Ultra back proves that the stored name was understood.
TEST_F(SaveRecordTest, EnumsWithMemberNamesAreStoredByName) {
    store().Save("CURRENT_QUALITY_SETTING", QualityPreset::Ultra);
    EXPECT_EQ(Stored("SaveFile.stow", "CURRENT_QUALITY_SETTING"), "Ultra");
    EXPECT_EQ(Reread().Load("CURRENT_QUALITY_SETTING", QualityPreset::Low), QualityPreset::Ultra);
}

// Its base SaveEffect is registered but this class is not, so the store has no class name to write
// for it.
struct UnregisteredEffect : SaveEffect {};

// The first save puts a good value under the key and the second one throws. Reading from disk must
// then still give the SaveSlow, not a missing or half-written entry.
TEST_F(SaveRecordTest, ARecordThatCannotBeWrittenLeavesTheFileAsItWas) {
    store().Save("effect", std::shared_ptr<SaveEffect>(std::make_shared<SaveSlow>()), kRunFile);
    EXPECT_THROW(store().Save("effect", std::shared_ptr<SaveEffect>(std::make_shared<UnregisteredEffect>()), kRunFile),
                 std::invalid_argument);
    EXPECT_NE(std::dynamic_pointer_cast<SaveSlow>(Reread().LoadRequired<std::shared_ptr<SaveEffect>>("effect", kRunFile)),
              nullptr);
}

TEST_F(SaveRecordTest, ARecordThatDoesNotReadSetsItsFileAside) {
    struct Case {
        const char* values;
        const char* warningMentions;
    };
    // Both texts are valid JSON with a value of the wrong kind deep inside: a string for an
    // integer, and a number where an asset id belongs. The second member is what the warning must
    // mention to help find the spot.
    const Case cases[] = {
        {R"({"SceneData": {"session": {"livesLost": "two"}}})", "session.livesLost"},
        {R"({"SceneData": {"questHelper": {"prerolledReward": 12345}}})", "12345"},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.values);
        // Without this, warnings from the first case could satisfy the checks of the second.
        log.Clear();
        {
            // The enclosing block closes the stream, so the text is on disk before the new store
            // reads it.
            std::ofstream out(fs::path(app().persistentDataPath()) / kSceneFile);
            out << R"({"format": 1, "values": )" << damaged.values << "}";
        }
        SaveStore reread = Reread();
        // The second case does have a questHelper in its file. Null therefore shows that the
        // caller gets the whole default and not a partly filled record.
        EXPECT_EQ(reread.Load("SceneData", SavedScene{}, kSceneFile).questHelper, nullptr);
        EXPECT_FALSE(reread.FileExists(kSceneFile));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "key 'SceneData'"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, damaged.warningMentions));
    }
}

// An unknown field is milder than a value of the wrong type: it is reported and skipped, the known
// fields beside it are still read, and the file stays in place.
TEST_F(SaveRecordTest, AFieldTheRecordNoLongerHasIsSkippedAndTheFileKept) {
    {
        std::ofstream out(fs::path(app().persistentDataPath()) / kSceneFile);
        out << R"({"format": 1, "values": {"SceneData": {"session": {"livesLost": 2, "retiredField": 5}}}})";
    }
    SaveStore reread = Reread();
    EXPECT_EQ(reread.Load("SceneData", SavedScene{}, kSceneFile).session.livesLost, 2);
    EXPECT_TRUE(reread.FileExists(kSceneFile));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "retiredField"));
}

}  // namespace
}  // namespace save_test
