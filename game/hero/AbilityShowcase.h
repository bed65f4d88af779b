#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/hero/GhostSummonLevel.h"
#include "game/hero/Orbital.h"

namespace gloam {

class PlayerCharacter;

// For the ability test level: switches on every ability the hero carries, with plain tuning, the way the
// upgrades will once they are owned.
class AbilityShowcase final : public engine::Behaviour {
public:
    engine::Ref<PlayerCharacter> hero;
    // Added to the ring after the bombardment orbitals.
    std::vector<engine::Ref<Orbital>> orbitalTemplates;
    int bombardmentOrbitals = 1;
    int bubbleCharges = 3;
    GhostSummonLevel ghostLevel;

    void Start() override;

    static void Reflect(engine::Fields<AbilityShowcase>& fields);

private:
    void SwitchOnReactiveAbilities(PlayerCharacter& player);
    void SwitchOnDefences(PlayerCharacter& player);
    void FillRing(PlayerCharacter& player);
    void SwitchOnSummons(PlayerCharacter& player);
};

}  // namespace gloam
