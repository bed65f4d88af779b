/*
 * Checks how JSON files in a content folder become shared asset objects, and what happens when a
 * file is bad. Each test writes its files first and then loads them by path through the database.
 * An authored asset exists once and is saved as a reference to its path, while a clone is a
 * run-time copy that belongs to its holder and is saved by value. Problems are collected in the
 * database's report and also logged.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/assets/Json.h"
#include "engine/assets/StableId.h"
#include "tests/engine/assets/ContentTest.h"
#include "tests/engine/assets/TestTypes.h"

namespace assets_test {
namespace {

using engine::DataAsset;
using engine::DataError;
using nlohmann::json;

class DataAssetTest : public ContentTest {
protected:
    // Main and Other refer to each other to form a ring, and Up has a different class from both,
    // so references through a base type can be checked.
    void SetUp() override {
        Write("assets/Main.json", R"({"class": "Settings", "choices": 3, "mood": "Angry",
                                      "other": "assets/Other", "related": ["assets/Other", "assets/Up"]})");
        Write("assets/Other.json", R"({"class": "Settings", "other": "assets/Main"})");
        Write("assets/Up.json", R"({"class": "FireUpgrade", "currentLevel": 2, "burn": 3,
                                    "levels": [{"name": "a", "value": 1}, {"name": "b", "value": 2}]})");
    }
};

TEST_F(DataAssetTest, LoadsOnceAndEveryReferenceIsTheSameInstance) {
    auto main = assets().Load<Settings>("assets/Main");
    // The path with its extension leads to the same instance as the one without.
    EXPECT_EQ(assets().Load<Settings>("assets/Main.json"), main);
    EXPECT_EQ(main->choices, 3);
    EXPECT_EQ(main->mood, Mood::Angry);
    ASSERT_NE(main->other, nullptr);
    EXPECT_EQ(main->other->other, main) << "assets that refer to each other in a ring load once";
    EXPECT_EQ(main->related[0], main->other);
    EXPECT_NE(std::dynamic_pointer_cast<FireUpgrade>(main->related[1]), nullptr);
    // Loading through the ring and asking twice must not run these steps again.
    EXPECT_EQ(main->awakes, 1);
    EXPECT_EQ(main->enables, 1);
    EXPECT_EQ(main->name(), "Main");
    EXPECT_EQ(main->path(), "assets/Main");
    // The id is derived from the path without the extension, and the lookup by id gives back the
    // loaded instance.
    EXPECT_EQ(main->id(), engine::StableId("assets/Main"));
    EXPECT_EQ(assets().FindAsset(main->id()), main);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(DataAssetTest, CloneIsADeepRunTimeCopyThatRunsItsCreationStep) {
    auto original = assets().Load<Upgrade>("assets/Up");
    // The file holds no description; the creation step makes it from currentLevel.
    EXPECT_EQ(original->description, "level 2");
    auto clone = DataAsset::Clone(*original);
    ASSERT_NE(std::dynamic_pointer_cast<FireUpgrade>(clone), nullptr) << "a clone has its original's class";
    EXPECT_EQ(std::static_pointer_cast<FireUpgrade>(clone)->burn, 3);
    EXPECT_FALSE(clone->isAuthored());
    // A clone has no path to derive an id from, so it gets -1, though it keeps the name.
    EXPECT_EQ(clone->id(), -1);
    EXPECT_EQ(clone->name(), "Up");
    clone->currentLevel = 3;
    clone->levels[0].value = 50;
    EXPECT_EQ(original->levels[0].value, 1) << "nested rows are copied";
    // Cloning the changed clone gives level 3, so the text is made anew from the copied
    // currentLevel and not copied from the "level 2" of the original.
    EXPECT_EQ(DataAsset::Clone(*clone)->description, "level 3") << "each copy runs its own creation step";

    auto settings = assets().Load<Settings>("assets/Main");
    auto copy = DataAsset::Clone(*settings);
    EXPECT_EQ(copy->other, settings->other) << "references to other assets stay shared";
    // A count copied from the original and then raised would be 2.
    EXPECT_EQ(copy->awakes, 1);
    EXPECT_EQ(copy->enables, 1);
}

TEST_F(DataAssetTest, SavedCopiesComeBackByValueAndSharedAssetsAsThemselves) {
    UpgradeList list;
    auto owned = DataAsset::Clone(*assets().Load<Upgrade>("assets/Up"));
    owned->currentLevel = 4;
    list.owned = {owned};
    list.settings = assets().Load<Settings>("assets/Main");

    // The authored asset is written as its path alone. The clone is written in full, with its
    // class, so that loading can build a FireUpgrade from a list of the base type.
    json written = engine::ToJson(list);
    EXPECT_EQ(written["settings"], "assets/Main");
    EXPECT_EQ(written["owned"][0]["class"], "FireUpgrade");
    EXPECT_EQ(written["owned"][0]["currentLevel"], 4);

    UpgradeList loaded;
    engine::FromJson(written, loaded);
    // The path resolves to the instance already loaded, whereas the owned entry comes back as a
    // new object with the saved values.
    EXPECT_EQ(loaded.settings, list.settings);
    ASSERT_EQ(loaded.owned.size(), 1u);
    EXPECT_NE(loaded.owned[0], owned);
    EXPECT_NE(std::dynamic_pointer_cast<FireUpgrade>(loaded.owned[0]), nullptr);
    EXPECT_EQ(loaded.owned[0]->currentLevel, 4);
    EXPECT_EQ(loaded.owned[0]->description, "level 4") << "a loaded copy runs its creation step";
    EXPECT_FALSE(loaded.owned[0]->isAuthored());

    json byId = {{"settings", list.settings->id()}};
    engine::FromJson(byId, loaded);
    EXPECT_EQ(loaded.settings, list.settings) << "an asset's stable id finds it too";
}

// One bad file: its text, a part of the message it must cause, and whether the load still returns
// an asset.
struct BadAsset {
    const char* text;
    const char* expected;
    bool loads;  // a file with bad fields still loads; one that cannot be read as an asset throws
};

void PrintTo(const BadAsset& row, std::ostream* os) { *os << row.text; }

class BadAssetTest : public ContentTest, public ::testing::WithParamInterface<BadAsset> {};

TEST_P(BadAssetTest, IsReportedWithItsFileAndField) {
    // This fixture starts with an empty folder. The row that points "other" at Up needs that asset
    // to exist, so that the error is about its class and not about a missing file.
    Write("assets/Up.json", R"({"class": "FireUpgrade"})");
    Write("assets/Bad.json", GetParam().text);
    if (GetParam().loads) {
        EXPECT_NE(assets().Load<Settings>("assets/Bad"), nullptr);
    } else {
        // A plain try block, because the message is inspected as well: it has to name the file. A
        // load that returns is made a failure by hand.
        try {
            assets().Load<Settings>("assets/Bad");
            ADD_FAILURE() << "the load returned";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("assets/Bad"), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(assets().report().Contains(GetParam().expected)) << assets().report().ToString();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().expected)) << "problems at run time are logged";
}

// The first four files give no usable asset and throw; the others have a known class and load in
// spite of a bad field. The path in a message leads to the exact value, as in levels[0].mood. A
// number in a reference is taken as an id, a string as a path. In the first row the text is a
// single brace, so the parser stops just after it, at column 2.
INSTANTIATE_TEST_SUITE_P(
    Files, BadAssetTest,
    ::testing::Values(
        BadAsset{"{", "assets/Bad.json: not valid JSON: parse error at line 1, column 2", false},
        BadAsset{R"({"choices": 1})", "assets/Bad.json: needs a \"class\"", false},
        BadAsset{R"({"class": "Nope"})", "assets/Bad.json: unknown asset class 'Nope'", false},
        BadAsset{R"({"class": "Target"})", "unknown asset class 'Target'", false},
        BadAsset{R"({"class": "Settings", "choices": "many"})",
                 "assets/Bad.json: asset 'Bad' (assets_test::Settings): field 'choices': expected an integer", true},
        BadAsset{R"({"class": "Settings", "other": "assets/Missing"})",
                 "field 'other': no asset 'assets/Missing' (assets/Missing.json not found)", true},
        BadAsset{R"({"class": "Settings", "other": "assets/Up"})", "field 'other': asset 'Up'", true},
        BadAsset{R"({"class": "Settings", "other": "../../etc/passwd"})", "is not a content path", true},
        BadAsset{R"({"class": "Settings", "related": [12345]})", "field 'related[0]': no asset has the id 12345",
                 true},
        BadAsset{R"({"class": "Settings", "related": [{"choices": 1}]})", "needs its \"class\"", true},
        BadAsset{R"({"class": "Settings", "levels": [{"mood": "Sad"}], "choices": 7})",
                 "field 'levels[0].mood': 'Sad' is not a member of Mood", true}));

TEST_F(DataAssetTest, ABrokenAssetIsReportedOnceAndEveryUseFails) {
    Write("assets/Broken.json", "[1, 2");
    EXPECT_THROW(assets().LoadAsset("assets/Broken"), DataError);
    // The second attempt has to throw like the first, but without adding a second entry to the
    // report.
    EXPECT_THROW(assets().LoadAsset("assets/Broken"), DataError);
    EXPECT_EQ(assets().report().size(), 1u) << assets().report().ToString();
}

}  // namespace
}  // namespace assets_test
