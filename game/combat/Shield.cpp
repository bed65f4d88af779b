/*
 * Runs a gauge that hits drain, and decides from two timers, restarted by a hit or a focus event,
 * whether the shield shows. Start fills the gauge and subscribes to the event; Update advances the
 * timers and derives the shown flag. Draining to 0 breaks nothing by itself: the break is reported
 * through ShieldBreak, and RefillShield leaves that broken state as it is until
 * ShieldBreak(false).
 */
#include "game/combat/Shield.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/MissingReferenceError.h"
#include "engine/core/Time.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void Shield::Start() {
    if (shieldBar.isNull()) throw engine::MissingReferenceError("Shield Bar not assigned to Shield script!");
    SetShieldAmount(static_cast<float>(shieldMaxAmount));
    _timeSinceLastDamageTaken = 0.0f;
    _timeSinceLastFocused = 0.0f;
    _focused = false;
    _hit = false;
    _shieldBroken = false;
    _currentFrameHitCounter = 0;
    if (!shieldUpOnFocus) return;
    EventManager::StartListening(EventManager::EnemyFocused, FocusHandler());
    // Records that the subscription was made, so OnDestroy undoes it even if shieldUpOnFocus has
    // changed since, and skips it when Start threw or never subscribed.
    listening_ = true;
}

void Shield::OnDestroy() {
    if (listening_) EventManager::StopListening(EventManager::EnemyFocused, FocusHandler());
}

// Stores the amount without clamping, so callers keep it in range; 30 of 100 fills the bar to 0.3.
void Shield::SetShieldAmount(float amount) {
    shieldAmount_ = amount;
    // A full gauge of 0 would divide by zero: its bar reads empty.
    float progress = shieldMaxAmount > 0 ? amount / static_cast<float>(shieldMaxAmount) : 0.0f;
    if (IShieldBar* bar = Bar()) bar->SetProgress(progress);
}

const std::shared_ptr<Damage>& Shield::TakeShieldDamage(const std::shared_ptr<Damage>& dmg) {
    // Further hits in the same frame are silent but still drain the gauge; Update resets the
    // count.
    if (_currentFrameHitCounter < kHitSoundsPerFrame) {
        ++_currentFrameHitCounter;
        if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->PlayRandom(onHitSFX, kHitSoundVolume);
    }
    if (resistanceTable != nullptr) resistanceTable->ApplyResistance(dmg);
    // Tested after the resistances: a hit reduced to 0 neither drains the gauge nor raises the
    // shield.
    if (dmg->Amount > 0.0f) {
        SetShieldAmount(std::max(shieldAmount_ - dmg->Amount, 0.0f));
        _timeSinceLastDamageTaken = 0.0f;
        _hit = true;
    }
    return dmg;
}

void Shield::Update() {
    _currentFrameHitCounter = 0;
    if (_hit) _timeSinceLastDamageTaken += engine::Time::deltaTime();
    if (_focused) _timeSinceLastFocused += engine::Time::deltaTime();
    // A new hit sets the timer back to 0, so repeated hits keep the shield up without a gap.
    _hit = _hit && _timeSinceLastDamageTaken < maxShieldUpDurationAfterHit;
    _focused = _focused && shieldUpOnFocus && _timeSinceLastFocused < maxShieldUpDurationAfterFocus;
    showShieldUp_ = !_shieldBroken && (_focused || _hit);
}

// The event reaches every listening shield, so focus on another object, or an empty parameter,
// ends this one's focus at the next Update.
void Shield::CharacterFocused(const EventParam& param) {
    _focused = !param.IsEmpty() && param.EventTarget().Get() == &gameObject();
    _timeSinceLastFocused = 0.0f;
}

// A break hides the shield at once; its end only clears the flag, and the next Update decides
// whether to show it.
void Shield::ShieldBreak(bool broken) {
    _shieldBroken = broken;
    if (!broken) return;
    showShieldUp_ = false;
    if (IShieldBar* bar = Bar()) bar->Break();
}

// At 25 percent of a full gauge of 50, the product 12.5 becomes 12.
void Shield::RefillShield() {
    // Halves go to the even neighbour.
    float refill = std::nearbyint(shieldRefillPercentage / 100.0f * static_cast<float>(shieldMaxAmount));
    SetShieldAmount(refill);
    if (IShieldBar* bar = Bar()) bar->Show();
}

void Shield::Reflect(engine::Fields<Shield>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("shieldBar", &Shield::shieldBar);
    fields.Field("resistanceTable", &Shield::resistanceTable);
    fields.Field("shieldMaxAmount", &Shield::shieldMaxAmount);
    fields.Field("shieldRefillPercentage", &Shield::shieldRefillPercentage);
    fields.Field("stunDuration", &Shield::stunDuration);
    fields.Field("maxShieldUpDurationAfterHit", &Shield::maxShieldUpDurationAfterHit);
    fields.Field("maxShieldUpDurationAfterFocus", &Shield::maxShieldUpDurationAfterFocus);
    fields.Field("shieldUpOnFocus", &Shield::shieldUpOnFocus);
    fields.Field("onHitSFX", &Shield::onHitSFX);
}

}  // namespace gloam
