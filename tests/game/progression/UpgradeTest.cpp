/*
 * Checks how an owned upgrade is looked up by class, how its level number picks a row of settings,
 * and what survives a trip through JSON. The upgrade tests build their objects by hand and need no
 * scene. The PlayerState test writes one component's state out, reads it into a second component
 * and looks the upgrades up again there.
 */
#include <gtest/gtest.h>

#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"
#include "game/progression/PlayerState.h"
#include "game/progression/UpgradeExtensions.h"
#include "game/progression/UpgradeRangedShrapnelBullet.h"
#include "game/progression/UpgradeRangedTrackingBullet.h"
#include "tests/support/SceneFixture.h"

namespace {

using gloam::UpgradeData;
using gloam::UpgradeExtensions;
using gloam::UpgradeRangedShrapnelBullet;
using gloam::UpgradeRangedTrackingBullet;

// Another upgrade by class, though it shares every field with its base.
class UpgradeRangedTrackingBulletVariant : public UpgradeRangedTrackingBullet {};

using Owned = std::vector<std::shared_ptr<UpgradeData>>;

TEST(UpgradeTest, LookupsMatchTheExactClass) {
    auto tracking = std::make_shared<UpgradeRangedTrackingBullet>();
    auto variant = std::make_shared<UpgradeRangedTrackingBulletVariant>();
    auto shrapnel = std::make_shared<UpgradeRangedShrapnelBullet>();
    // The derived variant stands before its base and a null sits between them, so a lookup that
    // accepted subclasses would return the variant for the tracking bullet, and one that read
    // entries unchecked would trip on the null.
    Owned owned{variant, nullptr, shrapnel, tracking};

    EXPECT_EQ(UpgradeExtensions::GetUpgrade<UpgradeRangedTrackingBullet>(owned), tracking);
    EXPECT_EQ(UpgradeExtensions::GetUpgrade<UpgradeRangedShrapnelBullet>(owned), shrapnel);
    EXPECT_EQ(UpgradeExtensions::GetUpgrade<UpgradeRangedTrackingBulletVariant>(owned), variant);
    EXPECT_EQ(UpgradeExtensions::GetUpgrade<UpgradeRangedTrackingBullet>(Owned{variant}), nullptr);
    EXPECT_EQ(UpgradeExtensions::GetUpgrade<UpgradeRangedShrapnelBullet>(Owned{}), nullptr);
}

TEST(UpgradeTest, TheCurrentRowStaysInsideTheLevels) {
    struct Case {
        int level;
        int expectedIndex;
    };
    // With three rows, levels 4 and 9 stay on the last index, 2, while 0 and -3 stay on the first.
    const Case cases[] = {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {9, 2}, {0, 0}, {-3, 0}};
    UpgradeRangedShrapnelBullet upgrade;
    // The first value counts up with the row, so numberOfShrapnel equal to index + 1 shows which
    // row was read.
    for (int i = 0; i < 3; ++i) upgrade.levels.push_back({i + 1, 10.0f * static_cast<float>(i + 1), 0.5f, 1});
    for (const Case& c : cases) {
        upgrade.currentLevel = c.level;
        EXPECT_EQ(upgrade.currentLevelToIndex(), c.expectedIndex) << "level " << c.level;
        EXPECT_EQ(upgrade.CurrentLevel().numberOfShrapnel, c.expectedIndex + 1) << "level " << c.level;
    }
}

TEST(UpgradeTest, AnUpgradeWithoutRowsIsBadData) {
    UpgradeRangedTrackingBullet upgrade;
    // The index is 0 even without rows, so it does not prove that a row exists; CurrentLevel
    // throws instead.
    EXPECT_EQ(upgrade.currentLevelToIndex(), 0);
    try {
        upgrade.CurrentLevel();
        FAIL() << "no rows to read";
    } catch (const engine::DataError& error) {
        EXPECT_NE(std::string(error.what()).find("'levels'"), std::string::npos) << error.what();
    }
}

class PlayerStateTest : public gloam::testing::SceneFixture {};

TEST_F(PlayerStateTest, OwnedUpgradesAreRunTimeCopiesKeptWithTheirClassAndRows) {
    auto& state = Create("PlayerState").AddComponent<gloam::PlayerState>();
    EXPECT_EQ(gloam::PlayerState::Instance().Get(), &state);

    auto shrapnel = engine::DataAsset::Create<UpgradeRangedShrapnelBullet>();
    shrapnel->levels = {{3, 45, 0.5f, 1.5f}, {5, 60, 0.75f, 2}};
    // Level 2 selects the second row, so reading 5 and 2 back needs both the level and the rows to
    // survive.
    shrapnel->currentLevel = 2;
    state.activeUpgrades = {shrapnel, engine::DataAsset::Create<UpgradeRangedTrackingBullet>()};

    auto& loaded = Create("Loaded").AddComponent<gloam::PlayerState>();
    engine::FromJson(engine::ToJson(state), loaded);

    auto copy = UpgradeExtensions::GetUpgrade<UpgradeRangedShrapnelBullet>(loaded.activeUpgrades);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, shrapnel);
    EXPECT_EQ(copy->CurrentLevel().numberOfShrapnel, 5);
    EXPECT_FLOAT_EQ(copy->CurrentLevel().shrapnelSpeedMultiplier, 2);
    EXPECT_NE(UpgradeExtensions::GetUpgrade<UpgradeRangedTrackingBullet>(loaded.activeUpgrades), nullptr);
}

}  // namespace
