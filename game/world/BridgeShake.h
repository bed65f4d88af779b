#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// A bridge that sways while the hero is on it, faster the faster the hero moves.
class BridgeShake final : public PlayerCharacterInteractableRegion {
public:
    void Start() override;
    void Update() override;

    static void Reflect(engine::Fields<BridgeShake>& fields) { fields.Base<PlayerCharacterInteractableRegion>(); }

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    void OnExitRegion(PlayerCharacter& hero) override;

private:
    engine::Ref<PlayerCharacter> _player;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace gloam
