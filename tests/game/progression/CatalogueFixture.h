#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/save/SaveStore.h"
#include "game/Game.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GeneralGameSettings.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/persistence/PersistantSaveData.h"
#include "game/progression/PlayerState.h"
#include "game/progression/UpgradeExtensions.h"
#include "game/progression/UpgradeSystem.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {

using Reading = std::vector<float>;

inline float On(bool flag) { return flag ? 1.0f : 0.0f; }

// An upgrade of a catalogue table and what `read` shows of the hero after choosing each level in turn; a
// reload keeps it.
struct CatalogueCase {
    const char* upgrade;
    std::function<Reading(PlayerCharacter&)> read;
    std::vector<Reading> perLevel;
};

// The shipped hero and upgrades with a player state and the upgrade system of the shipped default table.
// Choose() applies a card as the choice screen does and lets a fifth of a second pass; Reload() keeps the run as a checkpoint keeps it, puts a
// new hero in place of the old one and hands it the loaded run.
class CatalogueFixture : public SceneFixture {
protected:
    CatalogueFixture() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {
        RegisterGame(app());
        Create("Events").AddComponent<EventManager>();
        state = &Create("PlayerState").AddComponent<PlayerState>();
        auto& system = Create("UpgradeSystem").AddComponent<UpgradeSystem>();
        system.gameSettings = Asset<GeneralGameSettings>("assets/GeneralGameSettings");
        system.defaultUpgradeTable = Asset<UpgradesTable>("assets/upgrades/DefaultUpgradesTable");
        upgrades = &system;
        SpawnHero();
    }

    template <class T>
    std::shared_ptr<T> Asset(const std::string& path) {
        return app().GetService<engine::AssetDatabase>().Load<T>(path);
    }

    PlayerCharacter& Hero() { return *hero; }
    PlayerAttacksManager& Attacks() { return *hero->attackManager; }

    // A card of the shipped upgrade at `level`, chosen.
    void Choose(const std::string& upgrade, int level) {
        auto card = engine::DataAsset::Clone(*Asset<UpgradeData>("assets/upgrades/" + upgrade));
        card->currentLevel = level;
        upgrades->ChooseUpgrade(card);
        StepSeconds(0.2f);
    }

    std::shared_ptr<UpgradeData> Owned(const std::string& upgrade) {
        return UpgradeExtensions::GetUpgrade(state->activeUpgrades, *Asset<UpgradeData>("assets/upgrades/" + upgrade));
    }

    void ExpectEachLevelAndAReload(const CatalogueCase& c) {
        for (std::size_t level = 1; level <= c.perLevel.size(); ++level) {
            Choose(c.upgrade, static_cast<int>(level));
            EXPECT_EQ(c.read(Hero()), c.perLevel[level - 1]) << "level " << level;
            Reload();
            EXPECT_EQ(c.read(Hero()), c.perLevel[level - 1]) << "level " << level << " reloaded";
        }
    }

    void Reload() {
        engine::SaveStore& store = app().GetService<engine::SaveStore>();
        store.Save("PersistantData", PersistantSaveData::FromRun(hero, state), "CatalogueRun.stow");
        PersistantSaveData loaded = store.LoadRequired<PersistantSaveData>("PersistantData", "CatalogueRun.stow");
        auto& copy = Create("Loaded").AddComponent<PlayerState>();
        engine::FromJson(engine::ToJson(*state), copy);
        state->activeUpgrades = copy.activeUpgrades;
        engine::Object::Destroy(copy.gameObject());
        engine::Object::Destroy(hero->gameObject());
        StepFrames(1);
        SpawnHero();
        loaded.activeUpgrades = state->activeUpgrades;
        hero->OnPersistantSaveLoaded(loaded);
        StepSeconds(0.2f);
    }

    PlayerState* state = nullptr;
    UpgradeSystem* upgrades = nullptr;

private:
    void SpawnHero() {
        engine::GameObject& copy = engine::Instantiate(app().GetService<engine::AssetDatabase>().LoadPrefab("prefabs/Hero"));
        hero = copy.GetComponent<PlayerCharacter>();
        StepFrames(2);
    }

    PlayerCharacter* hero = nullptr;
};

}  // namespace gloam::testing
