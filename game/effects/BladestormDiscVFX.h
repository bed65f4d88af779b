#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gloam {

// The spinning disc around the hero during a bladestorm: shown while it spins, hidden after.
class BladestormDiscVFX final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> selfTransform;
    // Degrees per second about its own up axis while shown.
    float spinSpeed = 720.0f;

    void Show();
    void Hide();

    void Awake() override;
    void Update() override;

    static void Reflect(engine::Fields<BladestormDiscVFX>& fields);
};

}  // namespace gloam
