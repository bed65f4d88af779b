/*
 * Puts broken save files on disk, opens a store on them and checks what a reader gets, what is
 * logged and where the bytes end up. The main suite runs one body over a table of damages; each
 * row joins the raw bytes to a loader that tells whether the default came back and to a piece of
 * text the warning must hold. The load comes before the folder is inspected, because a damaged
 * file is expected to have been renamed by then. Separate tests cover newer formats, repeated
 * damage and the warning's wording.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "tests/support/TempDirectory.h"

namespace {

using engine::LogLevel;
using engine::SaveStore;
using engine::Vector3;
namespace fs = std::filesystem;

// Binary mode and stream buffer iterators keep every byte, zeros and line ends included, so
// contents can be compared exactly.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary stream closes at the end of the statement, so the bytes are written out before a
// store opens the file.
void WriteBytes(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// The tests know only how the new name begins, so they search by prefix.
std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

// Nested(2) is "[[]]". The brackets balance, so depth is the only thing wrong with such a value.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct DamagedFile {
    const char* name;
    // A string rather than a character pointer, because the "Binary" row contains zero bytes and
    // passes its length of 9.
    std::string bytes;
    bool (*readsAsAbsent)(SaveStore&);  // loads "k" from SaveFile.stow the way a game reader would
    const char* warningMentions;
};

bool IntIsDefault(SaveStore& store) { return store.Load("k", 42) == 42; }
// The default is true because the damaged value is 0, which a lenient reader would turn into
// false.
bool BoolIsDefault(SaveStore& store) { return store.Load("k", true); }
bool FloatIsDefault(SaveStore& store) { return store.Load("k", 0.5f) == 0.5f; }
// The damaged list has three entries. Dropping just the bad one would leave two, so a size of one
// means the whole default came back.
bool ListIsDefault(SaveStore& store) { return store.Load("k", std::vector<std::int64_t>{7}).size() == 1; }
bool MapIsDefault(SaveStore& store) { return store.Load("k", std::map<int, bool>{{1, true}}).size() == 1; }
// Only z is compared: the damaged [1, 2] agrees with the default in x and y.
bool VectorIsDefault(SaveStore& store) { return store.Load("k", Vector3(1, 2, 3)).z == 3.0f; }
// The damaged list has a good pair before the short one, so an empty result shows that no part of
// it was kept.
bool PairsAreDefault(SaveStore& store) { return store.Load("k", std::vector<std::pair<int, float>>{}).empty(); }
bool ExistsIsFalse(SaveStore& store) { return !store.KeyExists("k") && !store.FileExists(); }

const std::string kGood = R"({"format": 1, "values": {"k": 5}})";

class SaveDamageTest : public ::testing::TestWithParam<DamagedFile> {
protected:
    gloam::testing::TempDirectory dir;
    engine::LogCapture log;
};

TEST_P(SaveDamageTest, ADamagedFileIsSetAsideWithAWarningAndReadsAsAbsent) {
    const DamagedFile& damaged = GetParam();
    WriteBytes(dir.path() / "SaveFile.stow", damaged.bytes);
    // A sound neighbour with the same key, to show that damage in one file does not reach another.
    WriteBytes(dir.path() / "GameSettings.stow", kGood);

    SaveStore store(dir.path());
    EXPECT_TRUE(damaged.readsAsAbsent(store));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'SaveFile.stow'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, damaged.warningMentions)) << log.Messages(LogLevel::Warning)[0];

    auto aside = FilesStartingWith(dir.path(), "SaveFile.stow.damaged-");
    // Stops the test here if there is no single copy, since the next lines use the first entry.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damaged.bytes) << "the player's bytes are kept, only renamed";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, aside[0].filename().string()));
    EXPECT_FALSE(fs::exists(dir.path() / "SaveFile.stow"));
    EXPECT_FALSE(store.KeyExists("k"));

    EXPECT_EQ(store.Load("k", 0, "GameSettings.stow"), 5) << "other files are untouched";
    EXPECT_EQ(ReadBytes(dir.path() / "GameSettings.stow"), kGood);

    store.Save("fresh", true);
    // A new store has to read from disk, so this shows what was written and not what the first
    // store remembers.
    EXPECT_EQ(SaveStore(dir.path()).Load("k", 42), 42) << "the game starts that file fresh";
    EXPECT_TRUE(SaveStore(dir.path()).Load("fresh", false));
    // Neither the fresh file nor the copy set aside causes a second warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// The numeric rows sit just past different limits. 4294967296 is 2^32, which would turn into 0 if
// cut to 32 bits; 1e39 fits a double but not a float, whose largest value is about 3.4e38; 1e400
// exceeds even a double, so parsing itself fails and the warning says "not JSON". Positions in
// warnings count from zero in lists and give the key in maps.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveDamageTest,
    ::testing::Values(
        DamagedFile{"Empty", "", IntIsDefault, "not JSON"},
        DamagedFile{"Truncated", R"({"format": 1, "values": {"k": 5, "other": [1, 2)", IntIsDefault, "not JSON"},
        DamagedFile{"Binary", std::string("\x00\x9f\xff\x01stow\x00", 9), ExistsIsFalse, "not JSON"},
        DamagedFile{"NotAnObject", "[1, 2, 3]", IntIsDefault, "expected an object"},
        DamagedFile{"NoFormat", R"({"values": {"k": 5}})", IntIsDefault, "format"},
        DamagedFile{"NegativeFormat", R"({"format": -1, "values": {"k": 5}})", IntIsDefault, "format"},
        DamagedFile{"ValuesNotAnObject", R"({"format": 1, "values": [5]})", IntIsDefault, "values"},
        DamagedFile{"HugeNumber", R"({"format": 1, "values": {"k": 1e400}})", FloatIsDefault, "not JSON"},
        DamagedFile{"TooDeep", R"({"format": 1, "values": {"k": )" + Nested(100000) + "}}", IntIsDefault, "deeper"},
        DamagedFile{"StringForInt", R"({"format": 1, "values": {"k": "5"}})", IntIsDefault, "key 'k'"},
        DamagedFile{"FloatForInt", R"({"format": 1, "values": {"k": 5.5}})", IntIsDefault, "expected an integer"},
        DamagedFile{"IntOutOfRange", R"({"format": 1, "values": {"k": 4294967296}})", IntIsDefault, "out of range"},
        DamagedFile{"NumberForBool", R"({"format": 1, "values": {"k": 0}})", BoolIsDefault, "expected a bool"},
        DamagedFile{"FloatOutOfRange", R"({"format": 1, "values": {"k": 1e39}})", FloatIsDefault, "out of range"},
        DamagedFile{"WrongListEntry", R"({"format": 1, "values": {"k": [1, "two", 3]}})", ListIsDefault, "at [1]"},
        DamagedFile{"MapKeyNotInt", R"({"format": 1, "values": {"k": {"1": true, "x": false}}})", MapIsDefault,
                    "at [x]"},
        DamagedFile{"MapValueNotBool", R"({"format": 1, "values": {"k": {"1": 1}}})", MapIsDefault, "at [1]"},
        DamagedFile{"VectorMissingZ", R"({"format": 1, "values": {"k": [1, 2]}})", VectorIsDefault, "3 numbers"},
        DamagedFile{"PairTooShort", R"({"format": 1, "values": {"k": [[1, 0.5], [2]]}})", PairsAreDefault,
                    "at [1]: expected a pair"}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

TEST(SaveNewerFormatTest, AFileFromANewerFormatIsKeptAsideNotOverwritten) {
    gloam::testing::TempDirectory dir;
    engine::LogCapture log;
    const std::string newer = R"({"format": 2, "values": {"k": {"packed": "…"}}})";
    WriteBytes(dir.path() / "ActData.stow", newer);

    SaveStore store(dir.path());
    EXPECT_EQ(store.Load("k", 1, "ActData.stow"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "newer"));
    // Writes under the original name, so the newer data survives only if it was moved away first.
    store.Save("k", 3, "ActData.stow");

    auto aside = FilesStartingWith(dir.path(), "ActData.stow.newer-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), newer);
    EXPECT_EQ(SaveStore(dir.path()).Load("k", 0, "ActData.stow"), 3);
}

TEST(SaveSetAsideTest, RepeatedDamageInTheSameSecondKeepsEveryCopy) {
    gloam::testing::TempDirectory dir;
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        WriteBytes(dir.path() / "SaveFile.stow", "garbage " + std::to_string(i));
        // A new store in each round meets the damage afresh. The rounds follow each other quickly,
        // so a name made only from the time in seconds could repeat and overwrite an earlier copy.
        EXPECT_EQ(SaveStore(dir.path()).Load("k", 0), 0);
    }
    EXPECT_EQ(FilesStartingWith(dir.path(), "SaveFile.stow.damaged-").size(), 3u);
}

TEST(SaveDamageWarningTest, TheWarningQuotesTheFileEscapedAndCutShort) {
    gloam::testing::TempDirectory dir;
    engine::LogCapture log;
    // The string is never closed, which makes the file invalid, and it ends in bytes outside ASCII
    // followed by text that a terminal could take for a control sequence.
    WriteBytes(dir.path() / "SaveFile.stow",
               "{\"format\": 1, \"values\": {\"k\": \"" + std::string(5000, 'a') + "\xff\xfe\x9b[2J");
    SaveStore store(dir.path());
    EXPECT_FALSE(store.KeyExists("k"));
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    const std::string warning = log.Messages(LogLevel::Warning)[0];
    EXPECT_LT(warning.size(), 600u);
    EXPECT_NE(warning.find("aaaa"), std::string::npos) << warning;
    // Printable ASCII only, so line breaks are refused too. Where char is signed, high bytes are
    // negative and fail the first comparison; where it is unsigned, they fail the second.
    for (char c : warning) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << static_cast<int>(c);
}

}  // namespace
