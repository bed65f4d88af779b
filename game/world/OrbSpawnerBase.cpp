/*
 * Copies an orb into the scene on demand. Awake hides the fixed orb so that it serves as a
 * template, and Spawn picks the source and places the copy unrotated.
 */
#include "game/world/OrbSpawnerBase.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/math/Quaternion.h"

namespace gloam {

void OrbSpawnerBase::Awake() {
    if (OrbBase* orb = predeterminedOrb.Get()) orb->gameObject().SetActive(false);
}

void OrbSpawnerBase::Spawn() {
    // In Random mode with a table, the draw replaces this choice even when it is null.
    engine::GameObject* orb = predeterminedOrb ? &predeterminedOrb->gameObject() : nullptr;
    // A table spawner needs no fixed orb of its own.
    if (spawnType == SpawnType::Random && randomOrbTable != nullptr) orb = randomOrbTable->DrawOrb();
    if (orb == nullptr) return;
    engine::GameObject& copy = engine::Instantiate(*orb, transform().position(), engine::Quaternion::identity());
    // The template was deactivated in Awake, so the copy is switched on explicitly.
    copy.SetActive(true);
}

void OrbSpawnerBase::Reflect(engine::Fields<OrbSpawnerBase>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("spawnType", &OrbSpawnerBase::spawnType);
    fields.Field("predeterminedOrb", &OrbSpawnerBase::predeterminedOrb);
    fields.Field("randomOrbTable", &OrbSpawnerBase::randomOrbTable);
}

}  // namespace gloam
