/*
 * Checks that saved records, once broadcast by the save system, change the hero as they should,
 * and that coin pickups are rounded correctly. The tests step two frames before a broadcast so
 * that the hero has started, then trigger onPersistantSaveLoaded or onSceneSaveLoaded and read the
 * stats or the pose at once, with no further frame. Two of them first write the record to the
 * store and read it back, so that the hero receives what survived storage.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/save/SaveStore.h"
#include "game/persistence/SaveSystem.h"
#include "tests/game/hero/HeroFixture.h"
#include "tests/support/EventRecorder.h"

namespace gloam::testing {
namespace {

// An owned upgrade that counts its activations on the hero.
class CountingUpgrade final : public UpgradeData {
public:
    void Activate(PlayerCharacter& hero) override {
        ++activations;
        activatedOn = &hero;
    }
    int activations = 0;
    PlayerCharacter* activatedOn = nullptr;
};

// A call makes a new object, so modifiers with the same name and value are still separate entries
// in a list.
std::shared_ptr<StatModifier> Flat(float value) {
    return std::make_shared<StatModifier>("Saved", value, ModifierType::Flat, ModifierDuration::Permanent);
}

class HeroSaveTest : public HeroFixture {
protected:
    // The members below are initialised before this body runs, so the hero already exists when the
    // gameplay type is set.
    HeroSaveTest() { SetGameplayType(GameplayType::PC); }

    // Declaration order matters here: the save system comes before the hero, and the recorder
    // comes last, so it counts nothing sent while the hero is being made.
    SaveSystem& saves = Create("SaveSystem").AddComponent<SaveSystem>();
    PlayerCharacter& hero = MakeHero();
    EventRecorder events;
};

// The record goes through the store as a checkpoint would keep it, then the save system broadcasts it.
TEST_F(HeroSaveTest, SavedModifiersAndUpgradesAreReplayedOntoTheHero) {
    PersistantSaveData saved;
    saved.maxHealthModifiers = {Flat(20)};
    saved.energyModifiers = {Flat(100), Flat(100), Flat(100), Flat(100)};
    saved.meleePowerModifiers = {Flat(5)};
    saved.armorModifiers = {Flat(2)};
    saved.meleeCritModifiers = {Flat(0.1f)};
    saved.rangedAttackSpeedModifiers = {
        std::make_shared<StatModifier>("Quick", 0.25f, ModifierType::Percentage, ModifierDuration::Permanent)};
    saved.currentHitPoints = 70;
    engine::SaveStore& store = app().GetService<engine::SaveStore>();
    store.Save("PersistantData", saved, "LastCheckpointPersistantData.stow");
    PersistantSaveData loaded = store.LoadRequired<PersistantSaveData>("PersistantData", "LastCheckpointPersistantData.stow");
    // The upgrade joins after the record was read back, so the round trip covers the modifiers and
    // numbers but not the upgrades.
    auto upgrade = std::make_shared<CountingUpgrade>();
    loaded.activeUpgrades = {upgrade};

    StepFrames(2);
    saves.onPersistantSaveLoaded.Trigger(loaded);

    EXPECT_FLOAT_EQ(hero.hitPoints.maxValue(), 120);
    // The maximum rises to 120, but the saved 70 decides the current points.
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 70);
    EXPECT_FLOAT_EQ(hero.energyPoints.maxValue(), 400);  // the fourth energy modifier is dropped
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 100);  // not raised, and none saved
    EXPECT_FLOAT_EQ(hero.meleePower.currentValue(), 15);
    EXPECT_FLOAT_EQ(hero.armorPoints.currentValue(), 2);
    EXPECT_FLOAT_EQ(hero.rangedAttackSpeed.currentValue(), 1.25f);
    // Saved melee crit reaches all the melee weapons and not just the active one, while the ranged
    // weapon stays at 0.
    for (UserMeleeAttack* blade : hero.attackManager->GetAllMeleeAttacks()) {
        EXPECT_FLOAT_EQ(blade->criticalChance.currentValue(), 0.1f) << blade->name();
    }
    EXPECT_FLOAT_EQ(ranged->criticalChance.currentValue(), 0.0f);
    EXPECT_EQ(events.Count(EventManager::PlayerCharacterModifiersLoaded), 1);
    EXPECT_EQ(upgrade->activations, 1);
    EXPECT_EQ(upgrade->activatedOn, &hero);
}

// The record sets no hit points, so the current 50 rise by the same 20 as the maximum. Energy
// starts at 300, where one modifier still goes in; at 350 the second is dropped. A saved energy of
// -1 counts as none, so the current 300 stays.
TEST_F(HeroSaveTest, AHealthRaiseRaisesTheCurrentPointsAndAFullEnergyTakesOneMore) {
    hero.energyPoints = EnergyPoints("EnergyPoints", 300);
    StepFrames(2);
    hero.hitPoints.SetCurrentValue(50);
    PersistantSaveData saved;
    saved.maxHealthModifiers = {Flat(20)};
    saved.energyModifiers = {Flat(50), Flat(50)};
    saved.currentEnergyPoints = -1;
    saves.onPersistantSaveLoaded.Trigger(saved);
    EXPECT_FLOAT_EQ(hero.hitPoints.maxValue(), 120);
    EXPECT_FLOAT_EQ(hero.hitPoints.currentValue(), 70);
    EXPECT_FLOAT_EQ(hero.energyPoints.maxValue(), 350);
    EXPECT_FLOAT_EQ(hero.energyPoints.currentValue(), 300);
}

TEST_F(HeroSaveTest, TheSceneRecordPutsTheHeroAtItsSavedPose) {
    StepFrames(2);
    SceneSaveData saved;
    saved.position = {3, 0, -2};
    saved.rotation = engine::Quaternion::Euler(0, 90, 0);
    engine::SaveStore& store = app().GetService<engine::SaveStore>();
    store.Save("SceneData", saved, "LastCheckpointSceneData.stow");
    saves.onSceneSaveLoaded.Trigger(store.LoadRequired<SceneSaveData>("SceneData", "LastCheckpointSceneData.stow"));
    EXPECT_NEAR(hero.transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(hero.transform().position().z, -2, 1e-3f);
    // A yaw of 90 degrees turns forward from positive z to positive x.
    EXPECT_NEAR(hero.transform().forward().x, 1, 1e-4f);
}

TEST_F(HeroSaveTest, CollectedCoinsGetTheExtraEarningsRoundedHalfToEven) {
    StepFrames(2);
    struct Case {
        float extra;
        int collected;
        int added;
    };
    for (const Case c : {Case{0.5f, 2, 2}, Case{1.5f, 2, 4}, Case{0.0f, 3, 3}}) {
        SCOPED_TRACE(c.extra);
        hero.extraCoinEarnings = ConstantCharacterStat("ExtraCoinEarnings", c.extra);
        // The balance carries over from row to row, so the difference is compared.
        const int before = playerState->Coins.amount;
        hero.CollectCoins(c.collected);
        EXPECT_EQ(playerState->Coins.amount - before, c.added);
    }
}

}  // namespace
}  // namespace gloam::testing
