/*
 * Decides whether an act is due for unlocking and registers the saved part of its record. config
 * is not registered, so ActManager::PostAwake attaches it after loading.
 */
#include "game/progression/ActData.h"

#include "engine/assets/Reflection.h"
#include "game/progression/ActConfig.h"

namespace gloam {

bool ActData::shouldUnlock() const {
    // An unlocked act answers false, so repeated checks do not report it again.
    if (unlocked || config == nullptr) return false;
    return config->unlockRequirement == nullptr || config->unlockRequirement->RequirementsAreMet();
}

void ActData::Reflect(engine::Fields<ActData>& fields) {
    fields.Field("completedCount", &ActData::completedCount);
    fields.Field("completedActInPreviousRun", &ActData::completedActInPreviousRun);
    fields.Field("unlocked", &ActData::unlocked);
    fields.Field("unlockPending", &ActData::unlockPending);
    fields.Field("score", &ActData::score);
    fields.Field("previousBestScore", &ActData::previousBestScore);
}

}  // namespace gloam
