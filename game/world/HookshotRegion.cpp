/*
 * Swaps the hero's alternate attack on entry and puts the old one back on exit. Entry saves the
 * old attack id, and the hookshot values it is about to change, in the region's own fields;
 * Restore writes them back and clears the id. That id doubles as the flag for an override in
 * force, with -1 meaning none. The two shouldOverride switches must keep their values between
 * entry and exit, because Restore reads them again.
 */
#include "game/world/HookshotRegion.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/UserAlternateHookshot.h"
#include "game/progression/PlayerState.h"

namespace gloam {
namespace {

// Null when the hero has no attack manager or when its active alternate is another kind of attack.
UserAlternateHookshot* HookshotOf(PlayerCharacter& hero) {
    if (!hero.attackManager) return nullptr;
    return dynamic_cast<UserAlternateHookshot*>(hero.attackManager->GetActiveAlternate());
}

}  // namespace

void HookshotRegion::Start() {
    PlayerCharacterInteractableRegion::Start();
    EventManager::StartListening(EventManager::OnPlayerCharacterAttackEnded,
                                 EventHandler::Bind(*this, &HookshotRegion::OnAttackEnded));
}

void HookshotRegion::OnDestroy() {
    EventManager::StopListening(EventManager::OnPlayerCharacterAttackEnded,
                                EventHandler::Bind(*this, &HookshotRegion::OnAttackEnded));
}

void HookshotRegion::OnEnterRegion(PlayerCharacter& hero) {
    inside_ = true;
    PlayerState* state = PlayerState::Instance().Get();
    // A second entry during an override must not save again: with an old id of 1, it would store
    // 3, the hookshot itself, and the 1 would be lost.
    if (state == nullptr || overrideInForce()) return;
    cat_ = hero;
    cachedAlternateId_ = state->ActiveAttackIds().AlternateId;
    state->ChangeAttack(AttackType::Alternate, kHookshotId);
    // Looked up only after the change, since HookshotOf sees just the active alternate.
    UserAlternateHookshot* hookshot = HookshotOf(hero);
    if (hookshot == nullptr) return;
    if (shouldOverrideMaxRange) {
        cachedMaxRange_ = hookshot->GetMaxRange();
        hookshot->maxRange = overrideMaxRange;
    }
    if (shouldOverrideDragSpeed) {
        cachedDragSpeed_ = hookshot->dragSpeed;
        hookshot->dragSpeed = overrideDragSpeed;
    }
}

void HookshotRegion::OnExitRegion(PlayerCharacter&) {
    inside_ = false;
    Restore();
}

// Any attack of the hero ends here, a sword swing as much as a pull: only a hero no longer inside (pulled out
// without an exit) gets the old attack back, so the hookshot stays while the hero stands in the region.
void HookshotRegion::OnAttackEnded(const EventParam&) {
    if (inside_ || !overrideInForce()) return;
    Restore();
}

void HookshotRegion::Restore() {
    PlayerCharacter* hero = cat_.Get();
    PlayerState* state = PlayerState::Instance().Get();
    if (hero != nullptr && state != nullptr && cachedAlternateId_ >= 0) {
        // The values go back before the attack does, because after ChangeAttack the hookshot may
        // no longer be the active alternate and HookshotOf would not find it.
        if (UserAlternateHookshot* hookshot = HookshotOf(*hero)) {
            if (shouldOverrideMaxRange) hookshot->maxRange = cachedMaxRange_;
            if (shouldOverrideDragSpeed) hookshot->dragSpeed = cachedDragSpeed_;
        }
        state->ChangeAttack(AttackType::Alternate, cachedAlternateId_);
    }
    cat_.Reset();
    // Ends the override, so another Restore changes no attack.
    cachedAlternateId_ = -1;
    if (IRegionIndicator* marker = indicator.type()) marker->Stop();
}

void HookshotRegion::Reflect(engine::Fields<HookshotRegion>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("shouldOverrideMaxRange", &HookshotRegion::shouldOverrideMaxRange);
    fields.Field("overrideMaxRange", &HookshotRegion::overrideMaxRange);
    fields.Field("shouldOverrideDragSpeed", &HookshotRegion::shouldOverrideDragSpeed);
    fields.Field("overrideDragSpeed", &HookshotRegion::overrideDragSpeed);
}

}  // namespace gloam
