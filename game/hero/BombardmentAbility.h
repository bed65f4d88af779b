#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/hero/BombardmentOrbital.h"

namespace gloam {

class OrbitalAbility;

// Puts bombardment orbitals on the hero's ring in place of whatever circled it.
class BombardmentAbility final : public engine::Behaviour {
public:
    engine::Ref<OrbitalAbility> orbitalAbility;
    // The templates of the two bombardment upgrades.
    engine::Ref<BombardmentOrbital> bombardmentOrbital;
    engine::Ref<BombardmentOrbital> fieryBombardmentOrbital;

    // Destroys every orbital of the ring, of any kind, then adds `orbCount` copies of the template.
    std::vector<BombardmentOrbital*> ActivateBombardmentOrbitals(const BombardmentOrbital& orbitalTemplate, int orbCount);

    static void Reflect(engine::Fields<BombardmentAbility>& fields);
};

}  // namespace gloam
