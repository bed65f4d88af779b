/*
 * Subscribes to the hero region on the same object and turns its entry signal into a single spawn
 * followed by the spawner's own destruction.
 */
#include "game/world/OrbSpawnerDistanceToPlayer.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

void OrbSpawnerDistanceToPlayer::Start() {
    auto* region = GetComponent<InteractableRegion<PlayerCharacter>>();
    if (region == nullptr) throw std::invalid_argument(name() + ": an orb spawner by distance needs a hero region");
    // Holds a weak reference, so a signal after the spawner is gone does nothing.
    region->onRegionEnter.Add([self = engine::Ref<OrbSpawnerDistanceToPlayer>(*this)](PlayerCharacter&) {
        if (OrbSpawnerDistanceToPlayer* live = self.Get()) live->OnHeroEntered();
    });
}

void OrbSpawnerDistanceToPlayer::OnHeroEntered() {
    // Switched off first, so no further entry triggers a second spawn.
    if (auto* region = GetComponent<InteractableRegion<PlayerCharacter>>()) region->SetIsInteractable(false);
    Spawn();
    engine::Object::Destroy(gameObject());
}

}  // namespace gloam
