/*
 * Swaps the contents of the hero's orbital ring for fresh copies of a bombardment template. The
 * ring's own list in OrbitalAbility is the shared state: it is emptied first, then filled with the
 * same orbitals that are returned to the caller.
 */
#include "game/hero/BombardmentAbility.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "game/hero/OrbitalAbility.h"

namespace gloam {

std::vector<BombardmentOrbital*> BombardmentAbility::ActivateBombardmentOrbitals(const BombardmentOrbital& orbitalTemplate, int orbCount) {
    OrbitalAbility* ring = orbitalAbility.Get();
    if (ring == nullptr) return {};
    // An entry whose orbital is already gone is still popped, otherwise the loop would never end.
    while (!ring->orbitals.empty()) {
        if (Orbital* orbital = ring->orbitals.back().Get()) engine::Object::Destroy(&orbital->gameObject());
        ring->orbitals.pop_back();
    }
    std::vector<BombardmentOrbital*> made;
    for (int i = 0; i < orbCount; ++i) {
        engine::GameObject& copy = engine::Instantiate(orbitalTemplate.gameObject());
        // Switches the copy on even when the template itself is kept inactive.
        copy.SetActive(true);
        auto* orbital = copy.GetComponent<BombardmentOrbital>();
        ring->orbitals.emplace_back(orbital);
        made.push_back(orbital);
    }
    // The caller gets plain pointers for tuning the orbitals, not ownership. With an orbCount of 0
    // the ring stays empty and so does this list.
    return made;
}

void BombardmentAbility::Reflect(engine::Fields<BombardmentAbility>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("orbitalAbility", &BombardmentAbility::orbitalAbility);
    fields.Field("bombardmentOrbital", &BombardmentAbility::bombardmentOrbital);
    fields.Field("fieryBombardmentOrbital", &BombardmentAbility::fieryBombardmentOrbital);
}

}  // namespace gloam
