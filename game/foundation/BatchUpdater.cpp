/*
 * Forwards the engine's two per-frame callbacks to separate lists, so one component's Update and
 * LateUpdate drive the behaviours registered there.
 */
#include "game/foundation/BatchUpdater.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void BatchUpdater::Update() {
    updateBehaviors.Run([](BatchUpdateBehavior& behaviour) { behaviour.BatchUpdate(); });
}

void BatchUpdater::LateUpdate() {
    lateUpdateBehaviors.Run([](BatchLateUpdateBehavior& behaviour) { behaviour.BatchLateUpdate(); });
}

void BatchUpdater::Reflect(engine::Fields<BatchUpdater>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
