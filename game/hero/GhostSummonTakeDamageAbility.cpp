/*
 * Offers the shared ghost-summon base the damage-taken event, then accepts an occurrence only if
 * the summoner is the one hurt and the attack type is on the configured list.
 */
#include "game/hero/GhostSummonTakeDamageAbility.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "game/foundation/EventManager.h"
#include "game/hero/AbilityUtility.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

std::string_view GhostSummonTakeDamageAbility::EventName() const { return EventManager::OnCharacterTakesDamage; }

bool GhostSummonTakeDamageAbility::Summons(const EventParam& param) const {
    std::shared_ptr<Damage> dmg = AbilityUtility::DamageOf(param);
    PlayerCharacter* hero = Summoner.Get();
    // For this event the origin is the character that was hit, so hits on others end here.
    if (dmg == nullptr || hero == nullptr || param.EventOrigin().Get() != &hero->gameObject()) return false;
    // With an empty list nothing matches, so the ability does not summon.
    return std::find(allowedDmgTypes.begin(), allowedDmgTypes.end(), dmg->AttackType) != allowedDmgTypes.end();
}

void GhostSummonTakeDamageAbility::Reflect(engine::Fields<GhostSummonTakeDamageAbility>& fields) {
    fields.Base<GhostSummonAbility>();
    fields.Field("allowedDmgTypes", &GhostSummonTakeDamageAbility::allowedDmgTypes);
}

}  // namespace gloam
