#include "game/foundation/BatchUpdater.h"

namespace gloam {

void BatchUpdater::Update() {
    updateBehaviors.Run([](BatchUpdateBehavior& behaviour) { behaviour.BatchUpdate(); });
}

void BatchUpdater::LateUpdate() {
    lateUpdateBehaviors.Run([](BatchLateUpdateBehavior& behaviour) { behaviour.BatchLateUpdate(); });
}

}  // namespace gloam
