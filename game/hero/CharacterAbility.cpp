/*
 * Finds the owning fighter once, in Awake; an owner already set is kept, and Owner() can still
 * return null.
 */
#include "game/hero/CharacterAbility.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void CharacterAbility::Awake() {
    if (owner.Get() == nullptr) owner = GetComponentInParent<Character>(true);
}

void CharacterAbility::Reflect(engine::Fields<CharacterAbility>& fields) {
    fields.Base<Ability>();
    fields.Field("owner", &CharacterAbility::owner);
}

}  // namespace gloam
