#include "game/foundation/BatchUpdateBehavior.h"

#include "game/foundation/BatchUpdater.h"

namespace gloam {

void BatchUpdateBehavior::Start() { BatchUpdater::Instance()->updateBehaviors.AddUnlessListed(*this); }

void BatchUpdateBehavior::OnEnable() {
    if (auto updater = BatchUpdater::Instance()) updater->updateBehaviors.Add(*this);
}

void BatchUpdateBehavior::OnDisable() {
    // At a scene's end the updater may already be gone, and its list with it.
    if (auto updater = BatchUpdater::Instance()) updater->updateBehaviors.RemoveFirst(*this);
}

}  // namespace gloam
