/*
 * Looks up the EnemyCharacter on the same object in Awake, and again in Start if the reference is
 * still empty, for derived specials to use.
 */
#include "game/enemies/EnemySpecial.h"

#include "engine/assets/Reflection.h"
#include "game/enemies/EnemyCharacter.h"

namespace gloam {

void EnemySpecial::Awake() { Character = GetComponent<EnemyCharacter>(); }

void EnemySpecial::Start() {
    if (!Character) Character = GetComponent<EnemyCharacter>();
}

void EnemySpecial::Reflect(engine::Fields<EnemySpecial>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
