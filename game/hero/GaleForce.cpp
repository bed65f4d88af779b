/*
 * Drives a speed bonus from a quiet-time countdown. StartDelay schedules galeForceOn to become
 * true, a hit dealt or taken sets it false and restarts the countdown, and the switch's callbacks,
 * bound in OnActivated, add or remove the two modifiers and the wind effect. Regions bypass the
 * countdown and mute the damage handler.
 */
#include "game/hero/GaleForce.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/AbilityUtility.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void GaleForce::Awake() {
    PlayerCharacterAbility::Awake();
    // The bonus values are read here once, so changing the fields later does not alter these
    // modifiers.
    galeForcePerMod = std::make_shared<StatModifier>("GaleForcePer", movementSpeedPercentageBonus, ModifierType::Percentage,
                                                     ModifierDuration::Temporary);
    galeForceFlatMod =
        std::make_shared<StatModifier>("GaleForceFlat", movementSpeedFlatBonus, ModifierType::Flat, ModifierDuration::Temporary);
}

void GaleForce::OnActivated() {
    galeForceOn.onTrue.Add(Handler<>::Bind(*this, &GaleForce::BonusOn));
    galeForceOn.onFalse.Add(Handler<>::Bind(*this, &GaleForce::BonusOff));
    Listen(EventManager::OnCharacterTakesDamage, &GaleForce::OnDamage, true);
    StartDelay();
}

void GaleForce::OnDeactivated() {
    // Clear drops every handler on these delegates, not just the two added in OnActivated.
    galeForceOn.onTrue.Clear();
    galeForceOn.onFalse.Clear();
    galeForceOn.onValueChanged.Clear();
    Listen(EventManager::OnCharacterTakesDamage, &GaleForce::OnDamage, false);
    // A countdown left running would still switch galeForceOn after deactivation.
    StopDelay();
}

void GaleForce::StopDelay() {
    if (CoroutineRunner* runner = CoroutineRunner::Instance().Get()) runner->StopCoroutineHandle(pending_);
    pending_ = {};
}

void GaleForce::StartDelay() {
    // Only one countdown may be pending: with 4 seconds, a hit at second 3 moves the start from 4
    // to 7.
    StopDelay();
    pending_ = UtilityFunctions::DelayedCall([self = engine::Ref<GaleForce>(*this)] {
        if (GaleForce* live = self.Get()) live->galeForceOn.SetValue(true);
    }, activateAfterSeconds);
}

void GaleForce::OnDamage(const EventParam& param) {
    PlayerCharacter* hero = Owner();
    // While muted, a hit must not restart the countdown, or the bonus would come on inside the
    // region.
    if (isMuted || hero == nullptr) return;
    engine::GameObject* self = &hero->gameObject();
    // The event's origin is the character that was hurt and its target the one that dealt the
    // damage.
    const bool hit = param.EventOrigin().Get() == self;
    const bool dealt = param.EventTarget().Get() == self && AbilityUtility::IsEnemy(param.EventOrigin().Get());
    if (!hit && !dealt) return;
    galeForceOn.SetValue(false);
    StartDelay();
}

void GaleForce::OnEnterAntiGaleForceRegion() {
    galeForceOn.SetValue(false);
    isMuted = true;
    StopDelay();
}

void GaleForce::OnExitAntiGaleForceRegion() {
    // Leaving grants the bonus at once, without waiting activateAfterSeconds.
    galeForceOn.SetValue(true);
    isMuted = false;
}

void GaleForce::BonusOn() {
    if (PlayerCharacter* hero = Owner()) {
        hero->movementSpeed.AddModifier(galeForcePerMod);
        hero->movementSpeed.AddModifier(galeForceFlatMod);
    }
    if (engine::ParticleSystem* particles = activateWindParticles.Get()) particles->Play();
    UtilityFunctions::SetActive(stayWindVFX.Get(), true);
}

void GaleForce::BonusOff() {
    if (PlayerCharacter* hero = Owner()) {
        hero->movementSpeed.RemoveModifier(galeForcePerMod);
        hero->movementSpeed.RemoveModifier(galeForceFlatMod);
    }
    UtilityFunctions::SetActive(stayWindVFX.Get(), false);
}

void GaleForce::Reflect(engine::Fields<GaleForce>& fields) {
    fields.Base<PlayerCharacterAbility>();
    fields.Field("movementSpeedPercentageBonus", &GaleForce::movementSpeedPercentageBonus);
    fields.Field("movementSpeedFlatBonus", &GaleForce::movementSpeedFlatBonus);
    fields.Field("activateAfterSeconds", &GaleForce::activateAfterSeconds);
    fields.Field("activateWindParticles", &GaleForce::activateWindParticles);
    fields.Field("stayWindVFX", &GaleForce::stayWindVFX);
}

}  // namespace gloam
