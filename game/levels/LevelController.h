#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "game/foundation/GeneralGameSettings.h"
#include "game/foundation/MonoSingleton.h"

namespace gloam {

// The level singleton. So far only what the hero and the fighters read of it: the global settings and
// whether gameplay runs.
class LevelController : public MonoSingleton<LevelController> {
public:
    std::shared_ptr<GeneralGameSettings> settings;

    bool IsLevelActive() const { return isLevelActive_; }
    // Every set raises GameplayLoopStarted, also when the value stays the same.
    void SetIsLevelActive(bool active);

    // The settings' gameplay type; MOBILE without a level controller or settings.
    static GameplayType CurrentGameplayType();

    static void Reflect(engine::Fields<LevelController>& fields);

private:
    bool isLevelActive_ = false;
};

}  // namespace gloam
