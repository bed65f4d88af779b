/*
 * Runs the content validator over whole content trees and checks its report. The first test takes
 * the content that ships with the game and expects no problem at all. The second writes a tree
 * with known faults in scenes, prefabs, assets and resources, and expects each to be listed
 * without any object waking.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentValidator.h"
#include "tests/engine/assets/ContentTest.h"
#include "tests/engine/assets/TestTypes.h"

namespace assets_test {
namespace {

TEST(ShippedContentTest, Validates) {
    // Declared before the application that uses its path, so it is destroyed after it.
    gloam::testing::TempDirectory saves;
    engine::Application app({.seed = 0, .version = "test", .persistentDataPath = saves.string(),
                             .contentPath = GLOAM_SOURCE_DIR "/content"});
    engine::DataReport report = engine::ContentValidator::Validate(app);
    EXPECT_TRUE(report.empty()) << report.ToString();
}

TEST_F(ContentTest, ValidationListsEveryProblemOfEveryFileAndWakesNothing) {
    // Removes what earlier tests recorded, or the check for silence at the end would mean nothing.
    Probe::events.clear();
    Write("scenes/index.json", R"({"scenes": ["Good", "Gone"]})");
    Write("scenes/Good.json", R"({"objects": [{"components": [{"class": "Probe", "label": "x"}]}]})");
    // Not in the index, yet it has to be checked. Its two faults sit in one object, so the first
    // must not end the search.
    Write("scenes/Unlisted.json", R"({"objects": [{"components": [{"class": "Nope"}, {"class": "Target", "hits": "x"}]}]})");
    Write("prefabs/Broken.json", "{");
    Write("prefabs/Fine.json", R"({"components": [{"class": "Target"}]})");
    Write("assets/Bad.json", R"({"class": "Settings", "choices": "lots", "mood": "Sad"})");
    Write("assets/Strict.json", R"({"class": "Strict", "limit": -1})");
    // Nothing is wrong in this file itself; it fails through the prefab it uses.
    Write("resources/UI/Panel.json", R"({"children": [{"prefab": "prefabs/Broken"}]})");
    Write("resources/Data.json", R"({"class": "Nope"})");

    engine::DataReport report = engine::ContentValidator::Validate(app());
    // One for the index, two for Unlisted, one for Broken, two for Bad and one each for Strict,
    // Panel and Data. The exact count also shows that the valid files add nothing and that
    // Broken's JSON error is listed once, although Panel needs that prefab too.
    EXPECT_EQ(report.size(), 9u) << report.ToString();
    for (const char* expected :
         {"scenes/index.json: field 'scenes[1]': no scene file scenes/Gone.json",
          "scenes/Unlisted.json: object 'GameObject': field 'components[0]': unknown component class 'Nope'",
          "scenes/Unlisted.json: object 'GameObject' (Target): field 'hits': expected an integer",
          "prefabs/Broken.json: not valid JSON", "assets/Bad.json: asset 'Bad' (assets_test::Settings): field 'choices'",
          "assets/Bad.json: asset 'Bad' (assets_test::Settings): field 'mood'",
          "assets/Strict.json: OnEnable of asset 'Strict' (assets_test::Strict) failed: limit must not be negative",
          "resources/UI/Panel.json: node root.children[0]: field 'prefab': prefab 'prefabs/Broken' cannot be loaded",
          "resources/Data.json: unknown asset class 'Nope'"}) {
        EXPECT_TRUE(report.Contains(expected)) << expected << "\n" << report.ToString();
    }
    EXPECT_TRUE(Probe::events.empty()) << "validation builds scenes without waking them";
    // Scenes are reported ahead of prefabs.
    EXPECT_LT(report.ToString().find("scenes/Unlisted.json"), report.ToString().find("prefabs/Broken.json"));
}

}  // namespace
}  // namespace assets_test
