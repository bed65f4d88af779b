/*
 * Builds the lock texts of the level and star requirements, tests the star total and registers the
 * fields that assets can set.
 */
#include "game/progression/GenericRequirement.h"

#include <fmt/format.h>

#include "engine/assets/Reflection.h"
#include "game/progression/ActManager.h"

namespace gloam {

std::string HeroLevelReachedRequirement::description() const {
    // The sprite tag is literal text for the label; only the braces are filled in.
    return fmt::format("UNLOCK AT <sprite=1> {} LVL", heroLevel);
}

std::string TotalStarsCollectedRequirement::description() const {
    return fmt::format("UNLOCK AT <sprite=0> {}", starsNeeded);
}

bool TotalStarsCollectedRequirement::RequirementsAreMet() const {
    // Read afresh on each call, and reaching the number is enough: with 3 needed, 3 stars pass and
    // 2 do not.
    return ActManager::Instance()->totalStars() >= starsNeeded;
}

void GenericRequirement::Reflect(engine::Fields<GenericRequirement>&) {}
void PermaBlockedRequirement::Reflect(engine::Fields<PermaBlockedRequirement>& fields) {
    fields.Base<GenericRequirement>();
}
void ComingSoonRequirement::Reflect(engine::Fields<ComingSoonRequirement>& fields) {
    // Goes through the blocked requirement, from which this class also inherits its failing test.
    fields.Base<PermaBlockedRequirement>();
}
void HeroLevelReachedRequirement::Reflect(engine::Fields<HeroLevelReachedRequirement>& fields) {
    fields.Base<GenericRequirement>();
    fields.Field("heroLevel", &HeroLevelReachedRequirement::heroLevel);
}
void TotalStarsCollectedRequirement::Reflect(engine::Fields<TotalStarsCollectedRequirement>& fields) {
    fields.Base<GenericRequirement>();
    fields.Field("starsNeeded", &TotalStarsCollectedRequirement::starsNeeded);
}

}  // namespace gloam
