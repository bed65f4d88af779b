/*
 * Narrows the shared ghost-summon base to kill events, then filters those by who is named as their
 * origin.
 */
#include "game/hero/GhostSummonKillSpreeAbility.h"


#include "engine/assets/Reflection.h"
#include "game/foundation/EventManager.h"
#include "game/hero/AbilityUtility.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

std::string_view GhostSummonKillSpreeAbility::EventName() const { return EventManager::CharacterIsKilled; }

// The tag on the origin decides, not a comparison with the summoner. An origin that no longer
// resolves gives null and summons nothing.
bool GhostSummonKillSpreeAbility::Summons(const EventParam& param) const {
    engine::GameObject* killer = param.EventOrigin().Get();
    return killer != nullptr && killer->CompareTag("Player");
}

void GhostSummonKillSpreeAbility::Reflect(engine::Fields<GhostSummonKillSpreeAbility>& fields) {
    fields.Base<GhostSummonAbility>();
}

}  // namespace gloam
