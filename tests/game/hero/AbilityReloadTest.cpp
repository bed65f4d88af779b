#include <gtest/gtest.h>

#include "engine/save/SaveStore.h"
#include "game/hero/GaleForce.h"
#include "game/hero/KillStreakAbility.h"
#include "game/hero/LongShot.h"
#include "game/hero/Revenge.h"
#include "game/hero/SwordSpecialistAbility.h"
#include "game/persistence/SaveSystem.h"
#include "tests/game/hero/AbilityFixture.h"

namespace gloam::testing {
namespace {

// An owned upgrade that tunes and switches on the hero's abilities the way the upgrade catalogue does.
class AbilitiesUpgrade final : public UpgradeData {
public:
    void Activate(PlayerCharacter& hero) override {
        const StatModifier specialist("SwordSpecialist", 0.05f, ModifierType::Flat, ModifierDuration::Permanent);
        hero.GetAbility<SwordSpecialistAbility>()->Setup(AttackType::Melee, specialist, 1);
        hero.GetAbility<SwordSpecialistAbility>()->isActive.SetValue(true);
        hero.GetAbility<KillStreakAbility>()->AddBonus<KillStreakBonusRangedPower>(
            StatModifier("Streak", 1.0f, ModifierType::Flat, ModifierDuration::Permanent), 2);
        Revenge* revenge = hero.GetAbility<Revenge>();
        if (!revenge->enabled()) revenge->SetEnabled(true);
        revenge->RecalculateRevengeValues();
        hero.GetAbility<LongShot>()->isActive.SetValue(true);
    }
};

class AbilityReloadTest : public AbilityFixture {
protected:
    AbilityReloadTest() {
        SetGameplayType(GameplayType::PC);
        hero = &MakeHero();
        GiveAbility<SwordSpecialistAbility>();
        GiveAbility<KillStreakAbility>();
        GiveAbility<Revenge>();
        GiveAbility<LongShot>();
    }

    SaveSystem& saves = Create("SaveSystem").AddComponent<SaveSystem>();
};

// The run record goes through the store as a checkpoint keeps it, with the specialist's grown modifier among
// the saved melee-power modifiers, and is broadcast three times.
TEST_F(AbilityReloadTest, EveryLoadRebuildsEachAbilityOnce) {
    PersistantSaveData saved;
    saved.meleePowerModifiers = {std::make_shared<StatModifier>("SwordSpecialist", 0.1f, ModifierType::Flat, ModifierDuration::Permanent)};
    saved.killStreakCount = 2;
    engine::SaveStore& store = app().GetService<engine::SaveStore>();
    store.Save("PersistantData", saved, "LastCheckpointPersistantData.stow");
    PersistantSaveData loaded = store.LoadRequired<PersistantSaveData>("PersistantData", "LastCheckpointPersistantData.stow");
    loaded.activeUpgrades = {std::make_shared<AbilitiesUpgrade>(),
                             std::make_shared<TestRevengeUpgrade>(IRevengeUpgrade::Kind::Lifesteal, 0.5f)};
    StepFrames(2);
    playerState->ApplyRunRecord(loaded);
    for (int load = 0; load < 3; ++load) saves.onPersistantSaveLoaded.Trigger(loaded);
    StepFrames(2);

    EXPECT_EQ(hero->meleePower.modifiers.size(), 1u);  // the saved one, reused
    EXPECT_EQ(hero->rangedPower.modifiers.size(), 1u);
    EXPECT_FLOAT_EQ(hero->rangedPower.currentValue(), 12);  // the streak of 2 carried over
    Target& enemy = MakeTarget("Enemy", {0, 0, 3});
    Kill(enemy);
    EXPECT_NEAR(hero->meleePower.currentValue(), 10.15f, 1e-4f);  // one growth per kill
    EXPECT_FLOAT_EQ(hero->rangedPower.currentValue(), 13);
    EXPECT_EQ(playerState->killStreakCount, 3);

    Target& far = MakeTarget("Far", {0, 0, 9}, 1000.0f);
    far.TakeDamage(HeroHit(10, AttackType::Ranged), std::nullopt, 1.0f);
    EXPECT_NEAR(1000 - far.hitPoints.currentValue(), 10 + 4, 0.01f);  // one second hit, not three

    HitHero(20, enemy);
    EXPECT_EQ(hero->GetAbility<Revenge>()->_stacks.size(), 1u);
}

}  // namespace
}  // namespace gloam::testing
