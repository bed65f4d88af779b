#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace gloam {

class Character;

// A boss's shield: while raised its character is invulnerable, and projectiles that touch it burst.
class EnvironmentShield final : public engine::Behaviour {
public:
    static constexpr int Active = engine::Animator::StringToHash("Active");

    engine::Ref<Character> shieldedCharacter;
    int interceptLayerMask = 0;

    void Awake() override;
    void SetActive(bool active);
    bool IsRaised() const { return _raised; }
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::Fields<EnvironmentShield>& fields);

private:
    engine::Ref<engine::Animator> _animator;
    bool _raised = false;
};

}  // namespace gloam
