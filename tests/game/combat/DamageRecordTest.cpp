/*
 * Checks the damage record, the resistance table and the interrupt rules on their own, without a
 * scene. The record keeps Amount and armour reduction apart and combines them in CalculatedAmount.
 * The table holds an authored list and a lookup that the creation hooks build from it; damage is
 * scaled through the lookup, and changes at run time go there too. That split is why hooks must
 * run after the list is set, and why clones do not inherit changes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "game/combat/AttackTypeCrosstable.h"
#include "game/combat/AttackTypeResistanceData.h"
#include "game/combat/Damage.h"

namespace gloam::testing {
namespace {

// Takes the entries by value so they can be moved into the asset. An empty list is valid and is
// filled in by the hooks.
std::shared_ptr<AttackTypeResistanceData> Resistances(std::vector<AttackTypeResistanceData::ResistanceEntry> entries) {
    auto asset = std::make_shared<AttackTypeResistanceData>();
    asset->resistances = std::move(entries);
    asset->RunCreationHooks();
    return asset;
}

TEST(DamageTest, CopyKeepsTheHitButNotItsMitigation) {
    Damage original(40, true, AttackType::Ranged, {}, 0.25f);
    original.reducedByArmor = 7;
    Damage copy(original);
    EXPECT_FLOAT_EQ(copy.Amount, 40);
    EXPECT_TRUE(copy.IsCrit);
    EXPECT_EQ(copy.AttackType, AttackType::Ranged);
    EXPECT_FLOAT_EQ(copy.ArmorPiercing, 0.25f);
    // Armour reduction belongs to one victim, so a copy meant for the next starts at zero again.
    EXPECT_FLOAT_EQ(copy.reducedByArmor, 0);
}

TEST(DamageTest, CalculatedAmountNeverLeavesZeroToAmount) {
    struct Case {
        float amount, armor, piercing, expected;
    };
    // Piercing removes its share of the armour: 10 - 4 * (1 - 0.5) = 8. Armour of 15 would give -5
    // and is held at 0, and negative armour cannot raise the result above 10.
    const Case cases[] = {{10, 15, 0, 0}, {10, 4, 0, 6}, {10, 4, 0.5f, 8}, {10, 4, 1, 10}, {-5, 0, 0, 0}, {10, -3, 0, 10}};
    for (const Case& c : cases) {
        Damage dmg(c.amount, false, AttackType::Melee, {}, c.piercing);
        dmg.ApplyArmorReduction(c.armor);
        EXPECT_FLOAT_EQ(dmg.CalculatedAmount(), c.expected) << c.amount << " vs " << c.armor;
    }
}

TEST(ResistanceTest, ScalesTheCallersRecordByItsType) {
    auto table = Resistances({{AttackType::Ranged, 25}, {AttackType::Melee, -50}, {AttackType::Special, 150}});
    struct Case {
        AttackType type;
        float expected;
    };
    // A negative percentage adds damage: 40 * 1.5 = 60. At 150 % the amount becomes -20, since the
    // table does not clamp. Types that are not listed pass unchanged.
    const Case cases[] = {{AttackType::Ranged, 30}, {AttackType::Melee, 60}, {AttackType::Special, -20},
                          {AttackType::Ability, 40}, {AttackType::None, 40}};
    for (const Case& c : cases) {
        auto dmg = std::make_shared<Damage>(40, false, c.type);
        // The same object comes back, so the caller's record has been altered and the return value
        // is a convenience.
        EXPECT_EQ(table->ApplyResistance(dmg).get(), dmg.get());
        EXPECT_FLOAT_EQ(dmg->Amount, c.expected) << ToString(c.type);
    }
    table->ChangeResistance(AttackType::Ability, 50);
    auto ability = std::make_shared<Damage>(40, false, AttackType::Ability);
    EXPECT_FLOAT_EQ(table->ApplyResistance(ability)->Amount, 20);
    // The change went to the lookup alone, so the authored list keeps its three entries.
    EXPECT_EQ(table->resistances.size(), 3u);
}

TEST(ResistanceTest, AnEmptyListGetsOneZeroEntryPerTypeAndCopiesStartFromTheList) {
    auto table = Resistances({});
    ASSERT_EQ(table->resistances.size(), 6u);
    EXPECT_EQ(table->resistances.front().type, AttackType::Melee);
    EXPECT_EQ(table->resistances.back().type, AttackType::Ability);
    // One more than the list, because the lookup also holds None at zero.
    EXPECT_EQ(table->resistancesHash.size(), 7u);
    EXPECT_FLOAT_EQ(table->resistancesHash.at(AttackType::None), 0);

    table->ChangeResistance(AttackType::Melee, 80);
    auto copy = engine::DataAsset::Clone(*table);
    // The clone builds its lookup from the list, where Melee is still 0, so the 80 set at run time
    // is not carried over.
    EXPECT_FLOAT_EQ(copy->resistancesHash.at(AttackType::Melee), 0);
    copy->ChangeResistance(AttackType::Ranged, 10);
    EXPECT_FLOAT_EQ(table->resistancesHash.at(AttackType::Ranged), 0);
}

TEST(ResistanceTest, RepeatedOrNoneEntriesFailWhenEnabled) {
    auto repeated = std::make_shared<AttackTypeResistanceData>();
    repeated->resistances = {{AttackType::Melee, 10}, {AttackType::Melee, 20}, {AttackType::Ranged, 30}};
    // Must exist before the hooks run, since they log the error instead of throwing it.
    engine::LogCapture log;
    repeated->RunCreationHooks();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "resistances list Melee twice"));
    // Building stops at the repeat: the first Melee value stays, and Ranged, listed after it, is
    // never added.
    EXPECT_EQ(repeated->resistancesHash.size(), 1u);
    EXPECT_FLOAT_EQ(repeated->resistancesHash.at(AttackType::Melee), 10);

    auto none = std::make_shared<AttackTypeResistanceData>();
    none->resistances = {{AttackType::None, 50}};
    none->RunCreationHooks();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "resistances may not list None"));
}

TEST(CrosstableTest, OnlyAlternateAndSpecialInterruptRangedAndMelee) {
    struct Case {
        AttackType running, incoming;
        bool interrupts;
    };
    // The rule is directional: Alternate running against incoming Ranged is refused, and a type
    // does not interrupt itself.
    const Case cases[] = {
        {AttackType::Ranged, AttackType::Alternate, true}, {AttackType::Melee, AttackType::Special, true},
        {AttackType::Alternate, AttackType::Ranged, false}, {AttackType::Melee, AttackType::Melee, false},
        {AttackType::Special, AttackType::Special, false}, {AttackType::Ranged, AttackType::Ability, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AttackTypeCrosstable::CanInterrupt(c.running, c.incoming), c.interrupts)
            << ToString(c.running) << " by " << ToString(c.incoming);
    }
}

}  // namespace
}  // namespace gloam::testing
