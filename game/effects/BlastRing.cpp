/*
 * Runs an expanding circular hit once Setup has armed it. Setup stores the blast's numbers and
 * callbacks and puts _elapsed at 0, which IsSweeping tests; Update then grows the reach, scales
 * the ring to it and lets Sweep hit those newly inside. Stop ends the sweep and starts the hide
 * countdown. _elapsed and _hideIn hold the phase between them, and a new Setup resets both.
 */
#include "game/effects/BlastRing.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/combat/Character.h"
#include "game/combat/CombatUtility.h"
#include "game/combat/Damage.h"
#include "game/combat/PushbackData.h"

namespace gloam {

void BlastRing::Setup(std::function<float()> dmgProvider, float pushbackForce, float pushbackTime, float armorPiercing,
                      float destroyDelay, engine::Ref<engine::GameObject> owner,
                      std::function<void()> additionalStopAction) {
    _dmgProvider = std::move(dmgProvider);
    _pushbackForce = pushbackForce;
    _pushbackTime = pushbackTime;
    _armorPiercing = armorPiercing;
    _destroyDelay = destroyDelay;
    _owner = owner;
    _stopAction = std::move(additionalStopAction);
    _hit.clear();
    _elapsed = 0.0f;
    // Cancels a countdown left by the previous blast, which would otherwise hide the ring in the
    // middle of this sweep.
    _hideIn = -1.0f;
    ShowRing(0.0f);
}

void BlastRing::Update() {
    const float dt = engine::Time::deltaTime();
    // A delay of 0 hides the ring on the Update after the sweep ends; a negative one never starts
    // the countdown, so the ring stays.
    if (_hideIn >= 0.0f) {
        _hideIn -= dt;
        if (_hideIn < 0.0f && ring) ring->SetActive(false);
    }
    if (!IsSweeping()) return;
    _elapsed += dt;
    // With radius 5 and duration 0.5, 0.1 seconds in gives a reach of 1. The cap keeps a long
    // frame from overshooting, and a duration of 0 reaches everything in one Update.
    const float reach = duration > 0.0f ? radius * std::min(1.0f, _elapsed / duration) : radius;
    ShowRing(reach);
    Sweep(reach);
    if (_elapsed >= duration) Stop();
}

void BlastRing::Sweep(float reach) {
    for (Character* character : CombatUtility::GetAllUnitsInRadius<Character>(transform().position(), reach, collidesWith)) {
        if (&character->gameObject() == _owner.Get()) continue;
        const bool already = std::any_of(_hit.begin(), _hit.end(), [character](const auto& hit) { return hit.Get() == character; });
        if (already) continue;
        _hit.emplace_back(character);
        Hit(*character);
    }
}

// Pushed away from the blast's centre; one standing on it is pushed along the blast's facing.
void BlastRing::Hit(Character& character) {
    engine::Vector3 away = character.transform().position() - transform().position();
    // The push is kept level: an offset of (3, 2, 4) becomes (3, 0, 4) and then the direction
    // (0.6, 0, 0.8).
    away.y = 0.0f;
    const engine::Vector3 direction = away == engine::Vector3::zero() ? transform().forward() : away.normalized();
    // The amount is asked for at each hit, not at set-up, so it can differ between characters.
    // Without a provider the hit deals 0 but still pushes.
    const float amount = _dmgProvider ? _dmgProvider() : 0.0f;
    auto damage = std::make_shared<Damage>(amount, false, AttackType::Ability, _owner, _armorPiercing, nullptr, false);
    character.TakeDamage(damage, PushbackData(direction, _pushbackForce, _pushbackTime), 0.0f);
}

void BlastRing::ShowRing(float reach) const {
    engine::GameObject* look = ring.Get();
    if (look == nullptr) return;
    look->SetActive(true);
    const engine::Vector3 scale = look->transform().localScale();
    look->transform().SetLocalScale(engine::Vector3(reach, scale.y, reach));
}

void BlastRing::Stop() {
    _elapsed = -1.0f;
    _hideIn = _destroyDelay;
    if (_stopAction) _stopAction();
}

void BlastRing::Reflect(engine::Fields<BlastRing>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("radius", &BlastRing::radius);
    fields.Field("duration", &BlastRing::duration);
    fields.Field("collidesWith", &BlastRing::collidesWith);
    fields.Field("ring", &BlastRing::ring);
}

}  // namespace gloam
