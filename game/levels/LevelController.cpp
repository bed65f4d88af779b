#include "game/levels/LevelController.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void LevelController::SetIsLevelActive(bool active) {
    isLevelActive_ = active;
    EventManager::TriggerEvent(EventManager::GameplayLoopStarted, EventParam::Empty());
}

GameplayType LevelController::CurrentGameplayType() {
    LevelController* level = Instance().Get();
    if (level == nullptr || level->settings == nullptr) return GameplayType::MOBILE;
    return level->settings->GameplayType;
}

void LevelController::Reflect(engine::Fields<LevelController>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("settings", &LevelController::settings);
}

GLOAM_REGISTER_COMPONENT(LevelController);

}  // namespace gloam
