#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/game/progression/CatalogueFixture.h"

namespace gloam::testing {
namespace {

const std::filesystem::path kFolder = GLOAM_SOURCE_DIR "/content/assets/upgrades";

struct Shipped {
    std::string path;
    nlohmann::json json;
};

// Every upgrade asset of the folder (the tables aside).
std::vector<Shipped> ShippedUpgrades() {
    std::vector<Shipped> found;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        std::ifstream file(entry.path());
        nlohmann::json json = nlohmann::json::parse(file);
        const std::string kind = json.at("class");
        if (!kind.starts_with("Upgrade") || kind.ends_with("Table")) continue;
        found.push_back({"assets/upgrades/" + entry.path().stem().string(), std::move(json)});
    }
    return found;
}

void Numbers(const nlohmann::json& json, std::vector<double>& out) {
    if (json.is_number()) out.push_back(json.get<double>());
    for (const auto& item : json) {
        if (json.is_structured()) Numbers(item, out);
    }
}

class UpgradeContentTest : public CatalogueFixture {};

// No placeholder is left at any level, and every percentage shows the whole percent its data holds (0.35 as
// 35%, never 34%).
TEST_F(UpgradeContentTest, EveryLevelOfEveryShippedUpgradeFormatsItsTextsInFull) {
    const std::vector<Shipped> shipped = ShippedUpgrades();
    ASSERT_GE(shipped.size(), 30u);
    const std::regex percent("(-?[0-9]+)%");
    for (const Shipped& s : shipped) {
        SCOPED_TRACE(s.path);
        auto upgrade = engine::DataAsset::Clone(*Asset<UpgradeData>(s.path));
        ASSERT_GE(upgrade->maxLevel(), 1);
        std::vector<double> authored;
        Numbers(s.json.at("levels"), authored);
        for (int level = 1; level <= upgrade->maxLevel(); ++level) {
            upgrade->currentLevel = level;
            const std::string text = upgrade->GetFormattedTitle() + " " + upgrade->GetFormattedDescription();
            EXPECT_EQ(text.find('<'), std::string::npos) << "level " << level << ": " << text;
            EXPECT_EQ(text.find('>'), std::string::npos) << "level " << level << ": " << text;
            for (std::sregex_iterator it(text.begin(), text.end(), percent), end; it != end; ++it) {
                const double shown = std::stod((*it)[1]);
                const bool held = std::any_of(authored.begin(), authored.end(), [&](double x) { return std::abs(x * 100 - shown) < 1e-3; });
                EXPECT_TRUE(held) << "level " << level << " shows " << (*it)[0] << ": " << text;
            }
        }
    }
}

// A modifier is found again by its upgrade's title anywhere in its name, so no shipped title may lie inside
// another's.
TEST_F(UpgradeContentTest, NoShippedTitleLiesInsideAnother) {
    std::vector<std::string> titles;
    for (const Shipped& s : ShippedUpgrades()) titles.push_back(s.json.at("title"));
    for (const std::string& a : titles) {
        EXPECT_FALSE(a.empty());
        for (const std::string& b : titles) {
            if (&a == &b) continue;
            EXPECT_EQ(b.find(a), std::string::npos) << "'" << a << "' lies in '" << b << "'";
        }
    }
}

TEST_F(UpgradeContentTest, TheDefaultTableHoldsTheCatalogueWithAWeightForEveryLevel) {
    auto table = Asset<UpgradesTable>("assets/upgrades/DefaultUpgradesTable");
    std::set<std::string> inTable;
    for (const auto& item : table->upgrades) {
        ASSERT_NE(item.element.upgrade, nullptr);
        inTable.insert(item.element.upgrade->name());
        EXPECT_GT(item.weight, 0.0f) << item.element.upgrade->name();
        EXPECT_EQ(static_cast<int>(item.element.weightPerLevel.size()), item.element.upgrade->maxLevel()) << item.element.upgrade->name();
    }
    for (const Shipped& s : ShippedUpgrades()) {
        const std::string name = std::filesystem::path(s.path).filename().string();
        // Owning the obsolete auto-shotgun does nothing; it stays out of offers.
        EXPECT_EQ(inTable.contains(name), name != "UpgradeRangedAutoShotgun") << name;
    }
}

// Drawn from the shipped default pool: an upgrade of a weapon the hero does not hold never comes up, and one
// that would take a weapon's slot from another the hero chose is kept away.
TEST_F(UpgradeContentTest, WeaponUpgradesAreOfferedOnlyForTheHerosWeapons) {
    auto offered = [this](int draws) {
        std::set<std::string> seen;
        for (int draw = 0; draw < draws; ++draw) {
            state->pendingUpgrades.clear();
            upgrades->BeginUpgradeProcess();
            for (const auto& card : state->pendingUpgrades) seen.insert(card->title);
        }
        return seen;
    };
    std::set<std::string> before = offered(300);
    EXPECT_FALSE(before.contains("Bouncing Boomerang"));
    EXPECT_FALSE(before.contains("Dragging Hook"));
    EXPECT_TRUE(before.contains("Boomerang Sword"));
    Choose("UpgradeAlternateBoomerangSword", 1);
    std::set<std::string> after = offered(300);
    EXPECT_TRUE(after.contains("Bouncing Boomerang"));
    for (const char* blocked : {"Hookshot", "Dragging Hook", "Dragon's Breath"}) EXPECT_FALSE(after.contains(blocked)) << blocked;
}

}  // namespace
}  // namespace gloam::testing
