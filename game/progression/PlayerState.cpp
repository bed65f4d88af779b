#include "game/progression/PlayerState.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void PlayerState::SetActiveAttackIds(const PlayerAttacksManager::ActiveAttackIds& ids) {
    activeAttackIds_ = ids;
    EventManager::TriggerEvent(EventManager::PlayerAttacksChanged, EventParam::Empty());
}

void PlayerState::Reflect(engine::Fields<PlayerState>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("activeUpgrades", &PlayerState::activeUpgrades);
}

GLOAM_REGISTER_COMPONENT(PlayerState);

}  // namespace gloam
