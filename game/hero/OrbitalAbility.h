#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/hero/Orbital.h"
#include "game/hero/PlayerCharacterAbility.h"

namespace gloam {

// Keeps the hero's orbitals on a ring around it, evenly spaced, turning. It moves whatever it holds.
class OrbitalAbility final : public PlayerCharacterAbility {
public:
    float radius = 2.0f;
    // Radians per second.
    float rotationSpeed = 10.0f;
    std::vector<engine::Ref<Orbital>> orbitals;
    // The ring's angle, radians.
    float o = 0.0f;

    void Update() override;

    static void Reflect(engine::Fields<OrbitalAbility>& fields);
};

}  // namespace gloam
