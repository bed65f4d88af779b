#include "game/progression/PlayerState.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void PlayerState::Reflect(engine::Fields<PlayerState>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("activeUpgrades", &PlayerState::activeUpgrades);
}

GLOAM_REGISTER_COMPONENT(PlayerState);

}  // namespace gloam
