/*
 * Checks who may hold a save folder, and how a store behaves once it is told to stay in memory. A
 * lock is taken in the constructor and given up in the destructor, so the tests steer ownership
 * through object lifetimes and read the outcome from the status.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/save/SaveFolderLock.h"
#include "engine/save/SaveStore.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::SaveFolderLock;
namespace fs = std::filesystem;

class SaveFolderLockTest : public ::testing::Test {
protected:
    gloam::testing::TempDirectory dir;
};

TEST_F(SaveFolderLockTest, OneCopyHoldsTheFolderUntilItLetsGoAndAMissingFolderIsMade) {
    const fs::path saves = dir.path() / "new" / "saves";
    auto first = std::make_unique<SaveFolderLock>(saves);
    EXPECT_EQ(first->status(), SaveFolderLock::Status::Held);
    EXPECT_TRUE(fs::is_directory(saves));
    // Both locks live in one process, so the refusal has to work between objects, not just between
    // programs.
    SaveFolderLock second(saves);
    EXPECT_EQ(second.status(), SaveFolderLock::Status::InUse);
    EXPECT_TRUE(second.problem().empty());
    SaveFolderLock elsewhere(dir.path() / "other");
    EXPECT_EQ(elsewhere.status(), SaveFolderLock::Status::Held) << "another folder is free";
    first.reset();
    EXPECT_EQ(SaveFolderLock(saves).status(), SaveFolderLock::Status::Held);
}

TEST_F(SaveFolderLockTest, AFolderThatCannotBeMadeOrIsAFileIsUnwritableWithTheReason) {
    std::ofstream(dir.path() / "file") << "x";
    // The first path is a file itself; the second would need that file as its parent folder.
    for (const fs::path& path : {dir.path() / "file", dir.path() / "file" / "saves"}) {
        SCOPED_TRACE(path.string());
        SaveFolderLock lock(path);
        EXPECT_EQ(lock.status(), SaveFolderLock::Status::Unwritable);
        EXPECT_FALSE(lock.problem().empty());
    }
}

TEST_F(SaveFolderLockTest, AStoreKeptInMemoryReadsItsWritesBackAndTouchesNoFile) {
    std::ofstream(dir.path() / "file") << "x";
    // This folder cannot be created, so the values read back below can come only from memory.
    engine::SaveStore store(dir.path() / "file" / "saves");
    store.KeepInMemory();
    store.Save("COINS", 12);
    EXPECT_EQ(store.Load("COINS", 0), 12);
    store.DeleteKey("COINS");
    EXPECT_FALSE(store.KeyExists("COINS"));
    store.Save("LIVES", 3, "Other.stow");
    store.DeleteFile("Other.stow");
    EXPECT_FALSE(store.FileExists("Other.stow"));
}

}  // namespace
