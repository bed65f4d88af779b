#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/hero/TargetingModulePlayer.h"

namespace engine {
class Camera;
}

namespace gloam {

// The mouse module: the nearest target in sight within mouseLockOnDistance of the pointer's ground point.
// While an attack performs without a focus, the focus is an invisible marker where the pointer last was.
class TargetingModulePlayerMouseAndKeyboard final : public TargetingModulePlayer {
public:
    float mouseLockOnDistance = 5.0f;
    int groundLayer = 0;

    // The stored focus; without one, the marker while the hero has a performing attack.
    std::shared_ptr<Focus> CurrentFocus() override;
    void UpdateClosestEnemy() override;
    void Start() override;

    engine::GameObject* Marker() const { return _mouseTargetingCube.Get(); }

    static void Reflect(engine::Fields<TargetingModulePlayerMouseAndKeyboard>& fields);

private:
    bool HeroPerforms() const;

    engine::Ref<engine::GameObject> _mouseTargetingCube;
};

}  // namespace gloam
