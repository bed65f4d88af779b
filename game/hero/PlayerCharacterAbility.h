#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/hero/Ability.h"

namespace gloam {

class PlayerCharacter;

// An ability of the hero that reads the hero's own stats and weapons.
class PlayerCharacterAbility : public Ability {
public:
    engine::Ref<PlayerCharacter> owner;

    PlayerCharacter* Owner() const { return owner.Get(); }
    // An owner left unset in the scene file is the hero among the parents.
    void Awake() override;

    static void Reflect(engine::Fields<PlayerCharacterAbility>& fields);

protected:
    PlayerCharacterAbility() = default;
};

}  // namespace gloam
