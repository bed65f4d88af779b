/*
 * Entering and leaving switch the animator's Shake flag, while Update separately feeds it the
 * hero's speed.
 */
#include "game/world/BridgeShake.h"

#include "engine/core/ObjectQueries.h"

namespace gloam {

void BridgeShake::Start() {
    // The override hides the base Start, so the region's own setup must be called explicitly.
    PlayerCharacterInteractableRegion::Start();
    if (auto* hero = engine::FindObjectOfType<PlayerCharacter>()) _player = *hero;
    if (auto* animator = GetComponentInChildren<engine::Animator>()) _animator = *animator;
}

void BridgeShake::OnEnterRegion(PlayerCharacter&) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("Shake", true);
}

void BridgeShake::OnExitRegion(PlayerCharacter&) {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool("Shake", false);
}

void BridgeShake::Update() {
    engine::Animator* animator = _animator.Get();
    PlayerCharacter* hero = _player.Get();
    // Written every frame, on the bridge or off it, so the value is already current when Shake
    // turns on.
    if (animator != nullptr && hero != nullptr) animator->SetFloat("PlayerSpeed", hero->NormalizedMoveSpeed());
}

}  // namespace gloam
