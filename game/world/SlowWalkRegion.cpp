/*
 * Applies the slow-walk state when the hero enters the first of possibly overlapping regions and
 * undoes it on leaving the last. All regions share the static list occupied_, whose live entries
 * decide both moments.
 */
#include "game/world/SlowWalkRegion.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/TargetingModuleBase.h"

namespace gloam {

int SlowWalkRegion::SlowRegionsOccupied() {
    // Without this pruning, a region destroyed around the hero would keep the count above zero,
    // and the next entry would skip its effects.
    std::erase_if(occupied_, [](const engine::Ref<SlowWalkRegion>& region) { return !region; });
    return static_cast<int>(occupied_.size());
}

void SlowWalkRegion::Start() {
    PlayerCharacterInteractableRegion::Start();
    speedModifier_ =
        std::make_shared<StatModifier>(ModifierName, speedMultiplier, ModifierType::Percentage, ModifierDuration::Temporary);
}

void SlowWalkRegion::OnEnterRegion(PlayerCharacter& hero) {
    // Counted before this region adds itself, so 0 means the hero comes from outside all of them.
    if (SlowRegionsOccupied() == 0) {
        if (hero.attackManager) hero.attackManager->Disarmed = disarmCharacter;
        if (hero.animator) hero.animator->SetBool("SlowWalk", true);
        if (speedModifier_ != nullptr) hero.movementSpeed.AddModifier(speedModifier_);
        if (disableTargeting) {
            if (TargetingModuleBase* targeting = hero.ActiveTargetingModule()) targeting->PauseModule();
        }
    }
    occupied_.emplace_back(*this);
}

void SlowWalkRegion::OnExitRegion(PlayerCharacter& hero) {
    auto mine = std::find_if(occupied_.begin(), occupied_.end(),
                             [this](const engine::Ref<SlowWalkRegion>& region) { return region.Get() == this; });
    // Entering A, then B, and leaving A keeps B listed, so the state stays; leaving B empties the
    // list and undoes it.
    if (mine != occupied_.end()) occupied_.erase(mine);
    if (SlowRegionsOccupied() > 0) return;
    if (hero.attackManager) hero.attackManager->Disarmed = false;
    if (hero.animator) hero.animator->SetBool("SlowWalk", false);
    // Removed by the shared name, since another region may have added the modifier.
    hero.movementSpeed.RemoveModifier(ModifierName);
    if (disableTargeting) {
        if (TargetingModuleBase* targeting = hero.ActiveTargetingModule()) targeting->UnpauseModule();
    }
}

void SlowWalkRegion::Reflect(engine::Fields<SlowWalkRegion>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("speedMultiplier", &SlowWalkRegion::speedMultiplier);
    fields.Field("disarmCharacter", &SlowWalkRegion::disarmCharacter);
    fields.Field("disableTargeting", &SlowWalkRegion::disableTargeting);
}

}  // namespace gloam
