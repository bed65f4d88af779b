/*
 * Ties an act's lock to the completion of another act, showing that act's title but finding its
 * record by key.
 */
#include "game/progression/CompletedOtherActRequirement.h"

#include <fmt/format.h>

#include "engine/assets/Reflection.h"
#include "game/progression/ActConfig.h"
#include "game/progression/ActManager.h"

namespace gloam {

std::string CompletedOtherActRequirement::description() const {
    return fmt::format("COMPLETE {}", otherAct ? otherAct->title : std::string());
}

bool CompletedOtherActRequirement::RequirementsAreMet() const {
    if (otherAct == nullptr) return true;
    // The manager is asked only when an act is set. An act with no record counts as not completed.
    auto record = ActManager::Instance()->FindAct(otherAct->key);
    return record != nullptr && record->completed();
}

void CompletedOtherActRequirement::Reflect(engine::Fields<CompletedOtherActRequirement>& fields) {
    fields.Base<GenericRequirement>();
    fields.Field("otherAct", &CompletedOtherActRequirement::otherAct);
}

}  // namespace gloam
