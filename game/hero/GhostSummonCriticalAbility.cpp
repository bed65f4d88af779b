/*
 * Plugs two answers into the shared ghost-summon base: the name of the event that matters, and
 * whether one occurrence of that event calls for a ghost.
 */
#include "game/hero/GhostSummonCriticalAbility.h"


#include "engine/assets/Reflection.h"
#include "game/foundation/EventManager.h"
#include "game/hero/AbilityUtility.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

std::string_view GhostSummonCriticalAbility::EventName() const { return EventManager::PlayerDamageInflicted; }

// An event from which no damage can be read is refused before the critical flag is looked at.
bool GhostSummonCriticalAbility::Summons(const EventParam& param) const {
    std::shared_ptr<Damage> dealt = AbilityUtility::DamageOf(param);
    return dealt != nullptr && dealt->IsCrit;
}

void GhostSummonCriticalAbility::Reflect(engine::Fields<GhostSummonCriticalAbility>& fields) {
    fields.Base<GhostSummonAbility>();
}

}  // namespace gloam
