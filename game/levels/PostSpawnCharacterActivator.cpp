/*
 * Waits for a signal from the enemy's animation dispatcher, then switches the configured
 * behaviours, objects and colliders. Start finds the dispatcher and adds the handler, and
 * OnDestroy takes it off again. Nothing changes before the signal, and without a dispatcher
 * nothing changes at all.
 */
#include "game/levels/PostSpawnCharacterActivator.h"

#include "engine/assets/Reflection.h"
#include "game/enemies/EnemyAnimationEventDispatcher.h"

namespace gloam {

void PostSpawnCharacterActivator::Start() {
    _dispatcher = GetComponentInChildren<EnemyAnimationEventDispatcher>();
    if (EnemyAnimationEventDispatcher* dispatcher = _dispatcher.Get()) {
        dispatcher->onActivateCharacterDelegate.Add(Callback());
    }
}

void PostSpawnCharacterActivator::OnDestroy() {
    // The reference is empty if Start found no dispatcher or if the dispatcher was destroyed
    // first, so it is resolved again here.
    if (EnemyAnimationEventDispatcher* dispatcher = _dispatcher.Get()) {
        dispatcher->onActivateCharacterDelegate.Remove(Callback());
    }
}

// Switching off comes first, so an entry present in both the off and on lists ends up on. Empty
// entries are skipped.
void PostSpawnCharacterActivator::OnActivateCharacter() {
    for (const auto& behaviour : behavioursToDeactivate) {
        if (behaviour) behaviour->SetEnabled(false);
    }
    for (const auto& object : gameObjectsToDeactivate) {
        if (object) object->SetActive(false);
    }
    for (const auto& collider : collidersToDeactivate) {
        if (collider) collider->SetEnabled(false);
    }
    for (const auto& collider : collidersToActivate) {
        if (collider) collider->SetEnabled(true);
    }
    for (const auto& object : gameObjectsToActivate) {
        if (object) object->SetActive(true);
    }
    // Behaviours come last, so the listed colliders and objects are already on when they are
    // enabled.
    for (const auto& behaviour : behavioursToActivate) {
        if (behaviour) behaviour->SetEnabled(true);
    }
}

// The dispatcher is left out because Start finds it at run time.
void PostSpawnCharacterActivator::Reflect(engine::Fields<PostSpawnCharacterActivator>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("behavioursToActivate", &PostSpawnCharacterActivator::behavioursToActivate);
    fields.Field("behavioursToDeactivate", &PostSpawnCharacterActivator::behavioursToDeactivate);
    fields.Field("collidersToActivate", &PostSpawnCharacterActivator::collidersToActivate);
    fields.Field("collidersToDeactivate", &PostSpawnCharacterActivator::collidersToDeactivate);
    fields.Field("gameObjectsToActivate", &PostSpawnCharacterActivator::gameObjectsToActivate);
    fields.Field("gameObjectsToDeactivate", &PostSpawnCharacterActivator::gameObjectsToDeactivate);
}

}  // namespace gloam
