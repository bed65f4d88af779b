/*
 * Checks that a save file stays whole when a write fails, when the writer is killed, and when
 * leftovers of earlier writes lie beside it. The failing and the killed writer run in child
 * processes, while the test process examines the folder's raw bytes. Each write is a numbered
 * generation repeated through all keys, so the bytes alone tell whether a file is whole and which
 * write made it. Every test starts from generation 1, written in SetUp.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "tests/support/KillWriter.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::SaveError;
using engine::SaveStore;
namespace fs = std::filesystem;

constexpr const char* kFile = "LastCheckpointPersistantData.stow";
// Enough to make a file large: each payload has at least 65 characters, so 300 of them take over
// 19,500 bytes.
constexpr int kKeys = 300;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts by the marker alone, directories and look-alikes included, whether or not the store would
// take them for its own.
int CountTemporaryFiles(const fs::path& dir) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir)) count += entry.path().string().find(".tmp-") != std::string::npos;
    return count;
}

// Every ".stow" file with its bytes.
std::map<fs::path, std::string> SaveFiles(const fs::path& dir) {
    std::map<fs::path, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        // The extension starts at the last dot, so "Other.stow.tmp-5-7" has ".tmp-5-7" and is left
        // out.
        if (entry.path().extension() == ".stow") files[entry.path().filename()] = ReadBytes(entry.path());
    }
    return files;
}

// The id of a process that has ended (and was reaped).
pid_t ExitedProcess() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    // Until it is reaped, an ended child still occupies its process id and can look alive to a
    // check by id.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Generation 27 gives 64 times 'b' and then "27". The number keeps apart generations that share a
// letter, such as 1 and 27.
std::string Payload(int generation) { return std::string(64, static_cast<char>('a' + generation % 26)) + std::to_string(generation); }

// One generation is a whole file: every key carries the same generation, so a torn file cannot pass as whole.
void WriteGeneration(SaveStore& store, int generation) {
    // All 301 values go out in one Commit; saving them one at a time could leave keys of two
    // generations in the file.
    auto batch = store.Batch(kFile);
    batch.Save("generation", generation);
    for (int i = 0; i < kKeys; ++i) batch.Save("key" + std::to_string(i), Payload(generation));
    batch.Commit();
}

// The generation of a whole file, or -1.
int WholeGeneration(const std::string& bytes) {
    // The last argument turns parse exceptions off, so a torn file comes back as a discarded
    // value.
    auto document = nlohmann::json::parse(bytes, nullptr, false);
    if (document.is_discarded()) return -1;
    const auto& values = document["values"];
    int generation = values.value("generation", -1);
    // One more than the keys, for the "generation" entry itself.
    if (values.size() != kKeys + 1) return -1;
    for (int i = 0; i < kKeys; ++i) {
        if (values.value("key" + std::to_string(i), std::string()) != Payload(generation)) return -1;
    }
    return generation;
}

// A file size limit makes the write of the temporary file itself fail, after it was opened.
[[noreturn]] void SaveUnderTinyFileLimit(const fs::path& dir) {
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the process,
    // so the store gets to handle it.
    rlimit limit{.rlim_cur = 512, .rlim_max = 512};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The limit restricts writing only, so generation 1 can still be read.
    SaveStore store(dir);
    try {
        WriteGeneration(store, 2);
        ::_exit(1);
    } catch (const SaveError&) {
    }
    ::_exit(store.Load("generation", -1, kFile) == 1 ? 0 : 2);
}

[[noreturn]] void WriteUntilKilled(const fs::path& dir, const gloam::testing::Committed& committed) {
    try {
        SaveStore store(dir);
        // Goes on from the generation on disk, so the numbers keep rising from one round to the
        // next.
        int generation = store.LoadRequired<int>("generation", kFile);
        WriteGeneration(store, ++generation);
        // Called only once a whole commit has returned, which lets the parent demand a newer
        // generation than the last.
        committed();
        for (;;) WriteGeneration(store, ++generation);
    } catch (...) {
        ::_exit(3);
    }
}

class SaveCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveStore store(dir.path());
        WriteGeneration(store, 1);
    }

    fs::path file() const { return dir.path() / kFile; }

    gloam::testing::TempDirectory dir;
    engine::LogCapture log;
};

TEST_F(SaveCrashTest, AWriteThatFailsMidwayLeavesTheOldFileAndNoLitter) {
    std::string before = ReadBytes(file());
    ASSERT_GT(before.size(), 512u) << "the new content must not fit under the limit";

    pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child never returns from this call. It leaves by _exit, so it neither carries on with
    // the test nor runs the fixture's destructors on the folder the parent still uses.
    if (child == 0) SaveUnderTinyFileLimit(dir.path());
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write did not fail; 2: the store's memory took the failed write";

    EXPECT_EQ(ReadBytes(file()), before);
    EXPECT_EQ(CountTemporaryFiles(dir.path()), 0);
    EXPECT_EQ(SaveStore(dir.path()).Load("generation", -1, kFile), 1);
}

TEST_F(SaveCrashTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    // The fixed seed repeats the same delays in each run, though the point a write has reached
    // still varies with scheduling.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int previous = 1;
    for (int round = 0; round < 25; ++round) {
        ASSERT_TRUE(gloam::testing::KillWriter(
            [this](const gloam::testing::Committed& committed) { WriteUntilKilled(dir.path(), committed); },
            std::chrono::microseconds(delayMicroseconds(random))));

        // Read straight from disk, before a store opens the folder and tidies it.
        int generation = WholeGeneration(ReadBytes(file()));
        ASSERT_NE(generation, -1) << "torn file after round " << round;
        // Strictly greater, because each writer commits once before it reports: after 5, the least
        // that may be found is 6.
        ASSERT_GT(generation, previous) << "a committed generation was lost";
        previous = generation;
    }
    // Counted before the store below is opened, since opening removes these files.
    const int left = CountTemporaryFiles(dir.path());
    const std::map<fs::path, std::string> saves = SaveFiles(dir.path());
    SaveStore store(dir.path());
    EXPECT_EQ(store.LoadRequired<int>("generation", kFile), previous);
    EXPECT_EQ(CountTemporaryFiles(dir.path()), 0) << left << " were left by the kills";
    EXPECT_EQ(SaveFiles(dir.path()), saves);
    // The text stops at "file" so that it matches one file or several. With none left, no such
    // line may appear.
    EXPECT_EQ(log.Contains(engine::LogLevel::Debug, fmt::format("Removed {} temporary save file", left)), left > 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// Only temporary files of the store's own naming that no running write holds go; the rest stays as it was.
TEST_F(SaveCrashTest, OpeningTheStoreRemovesOnlyAbandonedTemporaryFiles) {
    const pid_t dead = ExitedProcess();
    // The parent process is alive during the test and so stands for another running writer.
    const pid_t running = ::getppid();
    const std::string own = std::to_string(::getpid());
    const std::vector<std::string> abandoned = {
        fmt::format("{}.tmp-{}-1", kFile, dead),
        fmt::format("Other.stow.tmp-{}-7", dead),
        fmt::format("{}.tmp-{}-3", kFile, own),  // a run of this process id before, killed
    };
    const std::string old = fmt::format("{}.tmp-{}-4", kFile, running);
    const std::vector<std::string> kept = {
        fmt::format("{}.tmp-{}-2", kFile, running),  // another game writing right now
        fmt::format("{}.damaged-20250101-000000", kFile),
        fmt::format("{}.newer-20250101-000000", kFile),
        fmt::format("notes.txt.tmp-{}-1", dead),
        fmt::format("{}.tmp-{}", kFile, dead),
        fmt::format("{}.tmp-x-1", kFile),
        "Other.stow",
    };
    for (const auto& name : abandoned) std::ofstream(dir.path() / name) << "{\"partial";
    // Each of these holds its own name as content, so the check below notices a changed file as
    // well as a missing one.
    for (const auto& name : kept) std::ofstream(dir.path() / name) << name;
    std::ofstream(dir.path() / old) << "{";
    // Its process still runs, so only the age of ten minutes marks it as abandoned.
    fs::last_write_time(dir.path() / old, fs::file_time_type::clock::now() - std::chrono::minutes(10));
    // Its name fits an abandoned file, but it is a directory and has to stay.
    fs::create_directory(dir.path() / fmt::format("{}.tmp-{}-9", kFile, dead));
    const std::map<fs::path, std::string> before = SaveFiles(dir.path());

    SaveStore store(dir.path());
    EXPECT_EQ(store.LoadRequired<int>("generation", kFile), 1);
    // The three abandoned files and the old one.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Removed 4 temporary save files"));
    for (const auto& name : abandoned) EXPECT_FALSE(fs::exists(dir.path() / name)) << name;
    EXPECT_FALSE(fs::exists(dir.path() / old)) << "older than a running write takes";
    for (const auto& name : kept) EXPECT_EQ(ReadBytes(dir.path() / name), name);
    EXPECT_TRUE(fs::is_directory(dir.path() / fmt::format("{}.tmp-{}-9", kFile, dead)));
    EXPECT_EQ(SaveFiles(dir.path()), before);

    SaveStore again(dir.path());
    again.Save("more", 2, kFile);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug), 1) << "nothing left to remove";
    // Four of the kept names contain ".tmp-", and the directory makes five.
    EXPECT_EQ(CountTemporaryFiles(dir.path()), 5) << "the kept look-alikes, and no litter of the write";
}

}  // namespace
