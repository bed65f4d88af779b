/*
 * Pins down how SaveStore treats keys, files, batches, failures and file names. Most tests write
 * through the fixture's store and then look from outside, either with a fresh store on the same
 * directory or at the raw bytes, because a store answers from its own memory once it has written
 * or read a file. The failure tests check memory and disk together, since the two must not drift
 * apart. The last two tests cover the store as an application service, which takes its directory
 * from the application.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::SaveError;
using engine::SaveStore;
namespace fs = std::filesystem;

// Binary mode avoids newline translation, so two results can be compared byte for byte. A file
// that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class SaveStoreTest : public ::testing::Test {
protected:
    fs::path PathOf(const std::string& file) const { return dir.path() / file; }

    // Declared before store because members are initialised in this order and store is built from
    // its path. Teardown runs in reverse, so the store goes before the directory.
    gloam::testing::TempDirectory dir;
    SaveStore store{dir.path()};
    engine::LogCapture log;
};

TEST_F(SaveStoreTest, SavingAKeyKeepsTheOtherKeysOfItsFileOnly) {
    store.Save("FIRST_TIME_USER", false);
    store.Save("GAME_VERSION", "1.2");
    store.Save("CONTINUE_SCENE", 4);
    // Saving a key again replaces its value: 4 is overwritten, and 7 is what a fresh store finds.
    store.Save("CONTINUE_SCENE", 7);
    store.Save("SETTINGS_GAME_DIFFICULTY", 2, "GameSettings.stow");

    SaveStore fresh(dir.path());
    EXPECT_FALSE(fresh.Load("FIRST_TIME_USER", true));
    EXPECT_EQ(fresh.Load("GAME_VERSION", "0.0"), "1.2");
    EXPECT_EQ(fresh.LoadRequired<int>("CONTINUE_SCENE"), 7);
    EXPECT_EQ(fresh.Load("SETTINGS_GAME_DIFFICULTY", 0, "GameSettings.stow"), 2);
    // A key belongs to the file it was saved in, so the same name is unknown in the other file, in
    // both directions.
    EXPECT_FALSE(fresh.KeyExists("SETTINGS_GAME_DIFFICULTY"));
    EXPECT_FALSE(fresh.KeyExists("CONTINUE_SCENE", "GameSettings.stow"));

    // The file is an envelope with a format number beside the object of values. The hand-written
    // files in these tests rely on that shape.
    auto document = nlohmann::json::parse(ReadBytes(PathOf("SaveFile.stow")));
    EXPECT_EQ(document["format"], 1);
    EXPECT_EQ(document["values"]["CONTINUE_SCENE"], 7);
}

TEST_F(SaveStoreTest, AbsentFilesAndKeysGiveTheDefaultOrAnError) {
    EXPECT_FALSE(store.FileExists());
    EXPECT_EQ(store.Load("LivesCurrency", 3), 3);
    EXPECT_EQ(store.Load("selectedActStowKey", "act-1", "ActData.stow"), "act-1");
    EXPECT_FALSE(fs::exists(PathOf("SaveFile.stow"))) << "reads never create files";

    store.Save("LivesCurrency", 1);
    EXPECT_TRUE(store.FileExists());
    EXPECT_EQ(store.Load("SOUND_ENABLED", true), true);
    // A try block instead of EXPECT_THROW, because the message is examined too: it has to name
    // both the file and the key.
    try {
        store.LoadRequired<float>("currentHitPoints", "LastCheckpointPersistantData.stow");
        FAIL() << "expected a SaveError";
    } catch (const SaveError& error) {
        EXPECT_NE(std::string(error.what()).find("LastCheckpointPersistantData.stow"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("currentHitPoints"), std::string::npos);
    }
    // Missing files and keys are an ordinary state, as on a first start, and must not fill the
    // log.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// Each deletion is checked in the store that made it and on disk. Deleting a key or file that was
// never written does nothing and does not throw.
TEST_F(SaveStoreTest, DeletingKeysAndFilesReachesTheDisk) {
    store.Save("a", 1);
    store.Save("b", 2);
    store.DeleteKey("a");
    store.DeleteKey("never-written");
    EXPECT_FALSE(store.KeyExists("a"));
    EXPECT_FALSE(SaveStore(dir.path()).KeyExists("a"));
    EXPECT_EQ(SaveStore(dir.path()).Load("b", 0), 2);

    store.DeleteFile();
    store.DeleteFile("NeverWritten.stow");
    EXPECT_FALSE(store.FileExists());
    EXPECT_FALSE(fs::exists(PathOf("SaveFile.stow")));
    // The value was 2 before the file was deleted, so the default 0 shows that the copy in memory
    // went with it.
    EXPECT_EQ(store.Load("b", 0), 0);
}

TEST_F(SaveStoreTest, LoadsComeFromMemoryAfterTheFirstRead) {
    store.Save("CONTINUE_SCENE", 5);
    // Changes the file behind the store's back. Now 5 is in memory, 9 is on disk and the default
    // is -1, so each result tells where it came from.
    WriteBytes(PathOf("SaveFile.stow"), R"({"format": 1, "values": {"CONTINUE_SCENE": 9}})");
    EXPECT_EQ(store.Load("CONTINUE_SCENE", -1), 5) << "the store keeps what it wrote, not re-reading the disk";
    EXPECT_EQ(SaveStore(dir.path()).Load("CONTINUE_SCENE", -1), 9);
}

TEST_F(SaveStoreTest, BatchLeavesTheFileIntactUntilCommitThenKeepsUnwrittenKeys) {
    store.Save("currentHitPoints", 10.0f, "LastCheckpointPersistantData.stow");
    store.Save("currentEnergyPoints", 4.0f, "LastCheckpointPersistantData.stow");
    // The batch below does not touch this key, so it must still be there after Commit.
    store.Save("ActSessionData", std::map<int, bool>{{3, true}}, "LastCheckpointPersistantData.stow");
    std::string before = ReadBytes(PathOf("LastCheckpointPersistantData.stow"));

    auto batch = store.Batch("LastCheckpointPersistantData.stow");
    batch.Save("currentHitPoints", 100.0f).Save("currentEnergyPoints", 50.0f).Save("PendingUpgrades", "none");
    EXPECT_EQ(ReadBytes(PathOf("LastCheckpointPersistantData.stow")), before);
    // Pending values are invisible to the store as well: it answers 10 and not 100 until Commit.
    EXPECT_EQ(store.Load("currentHitPoints", 0.0f, "LastCheckpointPersistantData.stow"), 10.0f);
    EXPECT_FALSE(store.KeyExists("PendingUpgrades", "LastCheckpointPersistantData.stow"));

    batch.Commit();
    SaveStore fresh(dir.path());
    EXPECT_EQ(fresh.Load("currentHitPoints", 0.0f, "LastCheckpointPersistantData.stow"), 100.0f);
    EXPECT_EQ(fresh.Load("currentEnergyPoints", 0.0f, "LastCheckpointPersistantData.stow"), 50.0f);
    EXPECT_EQ(fresh.Load("PendingUpgrades", "", "LastCheckpointPersistantData.stow"), "none");
    // The extra parentheses keep the comma in std::map<int, bool> from splitting the macro's
    // arguments.
    EXPECT_EQ((fresh.Load("ActSessionData", std::map<int, bool>{}, "LastCheckpointPersistantData.stow")),
              (std::map<int, bool>{{3, true}}));
    // Commit hands the pending values over and leaves the batch empty, and committing an empty
    // batch writes nothing.
    EXPECT_TRUE(batch.empty());
}

TEST_F(SaveStoreTest, AbandonedOrEmptyBatchesWriteNothing) {
    // The temporary batch is destroyed at the end of this statement without a Commit, so its value
    // is dropped.
    store.Batch("Next.stow").Save("a", 1);
    store.Batch("Other.stow").Commit();
    EXPECT_FALSE(fs::exists(PathOf("Next.stow")));
    EXPECT_FALSE(fs::exists(PathOf("Other.stow")));
    EXPECT_FALSE(store.FileExists("Next.stow"));
}

// Covers two kinds of failure: a value that cannot be encoded, which throws std::invalid_argument,
// and a directory that cannot be created, which throws SaveError.
TEST_F(SaveStoreTest, AFailedWriteChangesNeitherTheDiskNorTheMemory) {
    store.Save("a", 1);
    std::string before = ReadBytes(PathOf("SaveFile.stow"));
    EXPECT_THROW(store.Save("a", std::string("\xff\xfe not UTF-8")), std::invalid_argument);
    // A batch goes through whole or not at all. The 2 for "a" is fine by itself, but "b" is a lone
    // UTF-8 lead byte, so "a" has to stay 1.
    EXPECT_THROW(store.Batch().Save("a", 2).Save("b", std::string("\xc3")).Commit(), std::invalid_argument);
    EXPECT_EQ(store.Load("a", 0), 1);
    EXPECT_FALSE(store.KeyExists("b"));
    EXPECT_EQ(ReadBytes(PathOf("SaveFile.stow")), before);

    // The save directory cannot be made: a regular file stands in its place.
    WriteBytes(dir.path() / "blocked", "");
    // Building the store on an impossible directory succeeds; the error comes with the first
    // write. The refused 3 must not linger in memory either, so the load gives the default.
    SaveStore blocked(dir.path() / "blocked" / "saves");
    EXPECT_THROW(blocked.Save("a", 3), SaveError);
    EXPECT_EQ(blocked.Load("a", 0), 0);
}

TEST_F(SaveStoreTest, FileNamesArePlainNamesEndingInStow) {
    for (const char* name : {"SaveFile.stow", "ActData.stow", "My Save 2.stow", "a.b.stow"}) {
        EXPECT_NO_THROW(store.Save("k", 1, name)) << name;
    }
    // Dots inside a name are allowed, as in a.b.stow, but two in a row are not. The last entry
    // passes its length of 8, because without it the string would end at the embedded null
    // character.
    const std::string refused[] = {"",           ".stow",          "SaveFile",     "SaveFile.stow.tmp",
                                   "../x.stow",  "..",             "a/b.stow",     "a\\b.stow",
                                   "/etc/x.stow", "x..stow",       std::string("a\0b.stow", 8)};
    for (const std::string& name : refused) {
        SCOPED_TRACE("name '" + name + "'");
        // Reads, queries and deletions refuse a bad name just as Save does, and Batch refuses it
        // when it is made, not later at Commit.
        EXPECT_THROW(store.Save("k", 1, name), std::invalid_argument);
        EXPECT_THROW(store.Load("k", 1, name), std::invalid_argument);
        EXPECT_THROW(store.LoadRequired<int>("k", name), std::invalid_argument);
        EXPECT_THROW(store.KeyExists("k", name), std::invalid_argument);
        EXPECT_THROW(store.FileExists(name), std::invalid_argument);
        EXPECT_THROW(store.DeleteKey("k", name), std::invalid_argument);
        EXPECT_THROW(store.DeleteFile(name), std::invalid_argument);
        EXPECT_THROW(store.Batch(name), std::invalid_argument);
    }
    EXPECT_THROW(store.Save("", 1), std::invalid_argument);
    // An empty key is refused as soon as it is added, so no Commit is needed to see the error.
    EXPECT_THROW(store.Batch().Save("", 1), std::invalid_argument);
    // Four names were saved in the first loop. Exactly four directory entries also means that no
    // helper file was left beside them.
    std::size_t files = std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator());
    EXPECT_EQ(files, 4u) << "only the four valid files were written";
    // This is where "../x.stow" would have landed if the name had been joined to the directory
    // unchecked.
    EXPECT_FALSE(fs::exists(dir.path().parent_path() / "x.stow"));
}

class SaveStoreServiceTest : public gloam::testing::SceneFixture {};

TEST_F(SaveStoreServiceTest, TheServiceWritesIntoTheApplicationSaveDirectory) {
    auto& store = app().GetService<SaveStore>();
    EXPECT_EQ(store.directory(), fs::path(app().persistentDataPath()));
    store.Save("FIRST_TIME_USER", false);
    EXPECT_TRUE(fs::exists(fs::path(app().persistentDataPath()) / "SaveFile.stow"));
    // The service must be one shared object: each store keeps its own values in memory, so two of
    // them on one directory could disagree.
    EXPECT_EQ(&app().GetService<SaveStore>(), &store);
}

// The error comes when the store is asked for, so an application that saves nothing can still be
// built without a directory.
TEST(SaveStoreWithoutDirectoryTest, AnApplicationWithoutSaveDirectoryIsRefused) {
    engine::Application app;
    EXPECT_THROW(app.GetService<SaveStore>(), std::invalid_argument);
}

}  // namespace
