/*
 * Supplies a small family of upgrades for tests that need several distinct upgrade classes without
 * the game's own data. TestUpgrade holds the behaviour, the macro stamps out final subclasses that
 * differ in type alone, MakeUpgrade builds one with a chosen number of levels, and
 * RegisterTestUpgrades registers the classes as assets.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Reflection.h"
#include "game/progression/UpgradeData.h"
#include "tests/support/TestClasses.h"

namespace gloam::testing {

// Upgrades of the tests' own catalogue: each class is another upgrade, with `levels` rows of one value, a
// "<value>" placeholder, and a count of its activations on a hero.
class TestUpgrade : public UpgradeData {
public:
    struct Level {
        float value = 0.75f;
        static void Reflect(engine::Fields<Level>& fields) { fields.Field("value", &Level::value); }
    };

    std::vector<Level> levels;
    // One counter shared by all the subclasses and kept between tests in the same process, so
    // compare it with an earlier reading or reset it first.
    static inline int activations = 0;

    int maxLevel() const override { return static_cast<int>(levels.size()); }
    void Activate(PlayerCharacter&) override { ++activations; }

    static void Reflect(engine::Fields<TestUpgrade>& fields) {
        fields.Base<UpgradeData>();
        fields.Field("levels", &TestUpgrade::levels);
    }

protected:
    void RegisterPlaceholders() override {
        // The cast drops the fraction: a row of 20 shows "20", but the default 0.75 shows "0".
        RegisterPlaceholder("<value>", [this] { return std::to_string(static_cast<int>(CurrentRow(levels).value)); });
    }
};

#define GLOAM_TEST_UPGRADE(Name)                                                        \
    class Name final : public ::gloam::testing::TestUpgrade {                            \
    public:                                                                              \
        static void Reflect(engine::Fields<Name>& fields) { fields.Base<TestUpgrade>(); } \
    }

GLOAM_TEST_UPGRADE(UpgradeA);
GLOAM_TEST_UPGRADE(UpgradeB);
GLOAM_TEST_UPGRADE(UpgradeC);
GLOAM_TEST_UPGRADE(UpgradeD);
GLOAM_TEST_UPGRADE(UpgradeE);
GLOAM_TEST_UPGRADE(UpgradeF);

// An upgrade of `levels` rows of the class U.
template <class U>
std::shared_ptr<U> MakeUpgrade(int levels, std::string title = "T") {
    auto upgrade = engine::DataAsset::Create<U>();
    upgrade->title = std::move(title);
    // Rows hold 10, 20, 30 and so on, so the value shown tells which level is current. With levels
    // at 0 there are no rows and maxLevel() is 0.
    for (int i = 0; i < levels; ++i) upgrade->levels.push_back({static_cast<float>(10 * (i + 1))});
    return upgrade;
}

inline void RegisterTestUpgrades() {
    GLOAM_REGISTER_ASSET(UpgradeA);
    GLOAM_REGISTER_ASSET(UpgradeB);
    GLOAM_REGISTER_ASSET(UpgradeC);
    GLOAM_REGISTER_ASSET(UpgradeD);
    GLOAM_REGISTER_ASSET(UpgradeE);
    GLOAM_REGISTER_ASSET(UpgradeF);
}

}  // namespace gloam::testing
