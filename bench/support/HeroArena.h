#pragma once

#include <string_view>

#include "bench/support/SavedApplication.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserAttack.h"
#include "game/progression/PlayerState.h"

namespace bench {

// The shipped content, with the event manager and player state the hero needs and a save directory for the
// player state; the benchmark lays out its arena, then brings the hero in at the origin looking along +z.
class HeroArena : public SavedApplication {
public:
    HeroArena() : SavedApplication(Options()) {
        engine::GameObject::Create("EventManager").AddComponent<gloam::EventManager>();
        engine::GameObject::Create("PlayerState").AddComponent<gloam::PlayerState>();
    }

    engine::GameObject& Spawn(std::string_view prefab) {
        return engine::Instantiate(app->GetService<engine::AssetDatabase>().LoadPrefab(prefab));
    }
    gloam::PlayerCharacter& SpawnHero() { return *Spawn("prefabs/Hero").GetComponent<gloam::PlayerCharacter>(); }

    // Each critical roll logs a line.
    static void NoCriticalRolls(gloam::UserAttack& attack) {
        attack.criticalChance.baseValue = 0.0f;
        attack.criticalChance.OnAfterLoad();
    }

private:
    static engine::ApplicationOptions Options() {
        engine::ApplicationOptions options;
        options.contentPath = GLOAM_SOURCE_DIR "/content";
        return options;
    }
};

}  // namespace bench
