#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/combat/Character.h"
#include "game/hero/Ability.h"

namespace gloam {

// An ability that works on any fighter.
class CharacterAbility : public Ability {
public:
    engine::Ref<Character> owner;

    Character* Owner() const { return owner.Get(); }
    // An owner left unset in the scene file is the fighter among the parents.
    void Awake() override;

    static void Reflect(engine::Fields<CharacterAbility>& fields);

protected:
    CharacterAbility() = default;
};

}  // namespace gloam
