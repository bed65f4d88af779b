#include "game/foundation/BatchLateUpdateBehavior.h"

#include "game/foundation/BatchUpdater.h"

namespace gloam {

void BatchLateUpdateBehavior::Start() { BatchUpdater::Instance()->lateUpdateBehaviors.AddUnlessListed(*this); }

void BatchLateUpdateBehavior::OnEnable() {
    if (auto updater = BatchUpdater::Instance()) updater->lateUpdateBehaviors.Add(*this);
}

void BatchLateUpdateBehavior::OnDisable() {
    // At a scene's end the updater may already be gone, and its list with it.
    if (auto updater = BatchUpdater::Instance()) updater->lateUpdateBehaviors.RemoveFirst(*this);
}

}  // namespace gloam
