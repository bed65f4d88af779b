/*
 * Resolves the hero an ability belongs to when it awakes, keeping an owner already assigned and
 * searching the parents only without one.
 */
#include "game/hero/PlayerCharacterAbility.h"

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void PlayerCharacterAbility::Awake() {
    if (owner.Get() == nullptr) owner = GetComponentInParent<PlayerCharacter>(true);
}

void PlayerCharacterAbility::Reflect(engine::Fields<PlayerCharacterAbility>& fields) {
    fields.Base<Ability>();
    fields.Field("owner", &PlayerCharacterAbility::owner);
}

}  // namespace gloam
