/*
 * Finds the bombardment ability under the hero, picks one of its two templates, has the ability
 * build the orbitals and then sets the owner and hit values on each. Both lookups come before
 * activation, so when either fails the orbitals already on the ring stay as they were.
 */
#include "game/progression/BombardmentPlacement.h"

#include "game/hero/BombardmentAbility.h"
#include "game/hero/BombardmentOrbital.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

std::vector<BombardmentOrbital*> PlaceBombardment(PlayerCharacter& hero, bool fiery, int count, float damagePerHit,
                                                  int projectilesPerEnemy) {
    auto* bombardment = hero.gameObject().GetComponentInChildren<BombardmentAbility>();
    if (bombardment == nullptr) return {};
    const BombardmentOrbital* orbitalTemplate =
        fiery ? bombardment->fieryBombardmentOrbital.Get() : bombardment->bombardmentOrbital.Get();
    if (orbitalTemplate == nullptr) return {};
    std::vector<BombardmentOrbital*> placed = bombardment->ActivateBombardmentOrbitals(*orbitalTemplate, count);
    for (BombardmentOrbital* orbital : placed) {
        // Written after activation, so these values replace whatever the orbitals carried before.
        orbital->owner = &hero;
        orbital->damagePerHit = damagePerHit;
        orbital->ProjectileCountPerEnemy = projectilesPerEnemy;
    }
    return placed;
}

}  // namespace gloam
