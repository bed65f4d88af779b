/*
 * Checks that settings assets load from JSON files with their nested options, enum values and
 * links to other assets. Each test writes its files into a temporary directory that serves as the
 * project root, loads them through the asset database, and then reads the fields or the database's
 * report.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/DataAsset.h"
#include "game/foundation/GeneralGameSettings.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/TempDirectory.h"

namespace {

using gloam::GeneralGameSettings;
using gloam::QualitySettingsPreset;
using gloam::StatBarOptions;
using PresetType = QualitySettingsPreset::PresetType;

// The order of the bases matters: TempDirectory is built first, so its path exists when
// SceneFixture receives it, and is destroyed last.
class SettingsAssetTest : protected gloam::testing::TempDirectory, public gloam::testing::SceneFixture {
protected:
    SettingsAssetTest() : SceneFixture(1234, TempDirectory::string()) {}

    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((path() / relative).parent_path());
        // The unnamed stream closes at the end of the statement, so the file is complete before a
        // test loads it.
        std::ofstream(path() / relative) << text;
    }
    engine::AssetDatabase& assets() { return app().GetService<engine::AssetDatabase>(); }
};

TEST_F(SettingsAssetTest, AuthoredSettingsShareTheirPresetAssets) {
    Write("assets/quality/Epic.json", R"({"class": "QualitySettingsPreset", "presetType": "Epic", "qualityLevel": 5})");
    // Enum fields are given both ways here, "High" by name and 2 by number, which has to read as
    // Epic.
    Write("assets/GeneralGameSettings.json", R"({"class": "GeneralGameSettings", "GameplayType": "PC",
        "mainMenuQualityPresetType": "High", "firstRunDefaultQualityPresetType": 2,
        "epicQualityPreset": "assets/quality/Epic", "choicesPerUpgrade": 3,
        "enemyOnHitUXOptions": {"showFloatingText": true},
        "bossSpatialUIOptions": {"displayMode": "DisplayOnHit", "separatorModule": false}})");
    auto settings = assets().Load<GeneralGameSettings>("assets/GeneralGameSettings");
    EXPECT_EQ(settings->GameplayType, gloam::GameplayType::PC);
    EXPECT_EQ(settings->mainMenuQualityPresetType, PresetType::High);
    EXPECT_EQ(settings->firstRunDefaultQualityPresetType, PresetType::Epic) << "older files give the number";
    ASSERT_NE(settings->epicQualityPreset, nullptr);
    // Compares pointers, not contents: the link and a direct load have to yield the same object.
    EXPECT_EQ(settings->epicQualityPreset, assets().Load<QualitySettingsPreset>("assets/quality/Epic"));
    EXPECT_EQ(settings->epicQualityPreset->qualityLevel, 5);
    EXPECT_EQ(settings->choicesPerUpgrade, 3);
    EXPECT_TRUE(settings->enemyOnHitUXOptions.showFloatingText);
    // The file does not mention this field or textModule below, so both keep their defaults, one
    // false and the other true.
    EXPECT_FALSE(settings->enemyOnHitUXOptions.freezeFrameOnCrit);
    EXPECT_EQ(settings->bossSpatialUIOptions.displayMode, StatBarOptions::Mode::DisplayOnHit);
    EXPECT_FALSE(settings->bossSpatialUIOptions.separatorModule);
    EXPECT_TRUE(settings->bossSpatialUIOptions.textModule);

    auto copy = engine::DataAsset::Clone(*settings);
    // Cloning copies the option values but shares the linked preset, so a change to the preset
    // shows in both.
    EXPECT_EQ(copy->epicQualityPreset, settings->epicQualityPreset);
    EXPECT_EQ(copy->bossSpatialUIOptions.displayMode, StatBarOptions::Mode::DisplayOnHit);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(SettingsAssetTest, ABadValueIsReportedWithItsFileAndField) {
    // Two values are invalid, one at the top level and one in a nested option. The valid field
    // after them still has to load, and GameplayType ends up as MOBILE.
    Write("assets/Broken.json", R"({"class": "GeneralGameSettings", "GameplayType": "CONSOLE",
        "playerSpatialUIOptions": {"displayMode": "Sometimes"}, "choicesPerUpgrade": 2})");
    auto settings = assets().Load<GeneralGameSettings>("assets/Broken");
    EXPECT_EQ(settings->GameplayType, gloam::GameplayType::MOBILE);
    EXPECT_EQ(settings->choicesPerUpgrade, 2);
    const engine::DataReport& report = assets().report();
    EXPECT_TRUE(report.Contains("Broken")) << report.ToString();
    EXPECT_TRUE(report.Contains("GameplayType")) << report.ToString();
    EXPECT_TRUE(report.Contains("displayMode")) << report.ToString();
}

}  // namespace
