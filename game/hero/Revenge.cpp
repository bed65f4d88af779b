/*
 * Keeps a list of hits taken, each with an age and an amount left to revenge: one event handler
 * adds to it, another spends it, and Update ages it. revengeOn follows whether the list has
 * entries, and its onTrue and onFalse handlers switch the tint and the attack speed modifier, so
 * neither has a timer of its own. RecalculateRevengeValues turns on the lifesteal and attack speed
 * flags, both false at first, from the player's active upgrades.
 */
#include "game/hero/Revenge.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/hero/AbilityUtility.h"
#include "game/hero/IRevengeUpgrade.h"
#include "game/hero/PlayerCharacter.h"
#include "game/progression/PlayerState.h"

namespace gloam {

void Revenge::Awake() {
    PlayerCharacterAbility::Awake();
    SetEnabled(false);
}

void Revenge::Start() {
    PlayerCharacterAbility::Start();
    // Guards against binding the tint handlers a second time if Start runs again.
    if (tintWired_) return;
    tintWired_ = true;
    revengeOn.onTrue.Add(Handler<>::Bind(*this, &Revenge::TintOn));
    revengeOn.onFalse.Add(Handler<>::Bind(*this, &Revenge::TintOff));
}

void Revenge::OnEnable() { Listen(true); }
void Revenge::OnDisable() { Listen(false); }

void Revenge::Listen(bool listen) {
    // Repeated calls with the same state do nothing, so each handler is registered once.
    if (listen == listening_) return;
    listening_ = listen;
    Ability::Listen(EventManager::OnCharacterTakesDamage, &Revenge::OnDamageTaken, listen);
    Ability::Listen(EventManager::PlayerDamageInflicted, &Revenge::OnDamageInflicted, listen);
}

void Revenge::RecalculateRevengeValues() {
    if (PlayerState* state = PlayerState::Instance().Get()) {
        for (const auto& upgrade : state->activeUpgrades) {
            const auto* revenge = dynamic_cast<const IRevengeUpgrade*>(upgrade.get());
            if (revenge == nullptr) continue;
            if (revenge->RevengeKind() == IRevengeUpgrade::Kind::Lifesteal) {
                _lifestealActive = true;
                // Values are overwritten, not summed: with two lifesteal upgrades of 0.2 and 0.3
                // in that order, 0.3 counts.
                LifestealMultiplier = revenge->RevengeValue();
            } else {
                _attackSpeedBoostActive = true;
                _attackSpeedBoostPercentage = revenge->RevengeValue();
            }
        }
    }
    // The modifier object is shared with the hero's stats. While revenge is off, the new value
    // simply waits in it until TintOn adds it; while revenge is on, both stats are told about the
    // change.
    _attackSpeedModifier->value = _attackSpeedBoostPercentage;
    PlayerCharacter* hero = Owner();
    if (!revengeOn || hero == nullptr) return;
    hero->rangedAttackSpeed.UpdateModifier(_attackSpeedModifier);
    hero->meleeAttackSpeed.UpdateModifier(_attackSpeedModifier);
}

void Revenge::OnDamageTaken(const EventParam& param) {
    PlayerCharacter* hero = Owner();
    std::shared_ptr<Damage> dmg = AbilityUtility::DamageOf(param);
    // The event's origin is compared with the hero's object, so hits on other characters open no
    // stack.
    if (hero == nullptr || dmg == nullptr || param.EventOrigin().Get() != &hero->gameObject()) return;
    revengeOn.SetValue(true);
    _stacks.emplace_back(dmg->Amount, revengeDuration);
}

void Revenge::Update() {
    for (RevengeStack& stack : _stacks) stack._currentDuration += engine::Time::deltaTime();
    DropExpired();
    // Set after the expired stacks are dropped, so the flag turns off in the same frame as the
    // last one runs out.
    revengeOn.SetValue(!_stacks.empty());
    engine::ParticleSystem* particles = lifestealParticles.Get();
    if (!_lifestealActive || particles == nullptr) return;
    // Checking isPlaying avoids calling Play or Stop again on every frame.
    if (revengeOn && !particles->isPlaying()) particles->Play();
    if (!revengeOn && particles->isPlaying()) particles->Stop();
}

void Revenge::DropExpired() {
    std::erase_if(_stacks, [](const RevengeStack& stack) { return stack.Expired(); });
}

void Revenge::OnDamageInflicted(const EventParam& param) {
    PlayerCharacter* hero = Owner();
    std::shared_ptr<Damage> dealt = AbilityUtility::DamageOf(param);
    if (hero == nullptr || dealt == nullptr || param.EventOrigin().Get() != &hero->gameObject()) return;
    float revenged = 0.0f;
    if (_lifestealActive) {
        float left = dealt->Amount;
        // Spends the damage dealt on the oldest stacks first. With stacks of 10 and 30 and 25
        // dealt, the first gives 10 and the second 15, leaving 0 and 15. A stack used up lands on
        // exactly 0, because min returns its own remainder, and Expired relies on that.
        for (RevengeStack& stack : _stacks) {
            const float taken = std::min(left, stack.DamageLeftToRevenge);
            stack.DamageLeftToRevenge -= taken;
            left -= taken;
        }
        DropExpired();
        if (engine::ParticleSystem* burst = lifestealHitParticles.Get()) burst->Play();
        revengeOn.SetValue(!_stacks.empty());
        revenged = dealt->Amount - left;
    }
    // Only the part matched by stacks heals: 25 revenged at a multiplier of 0.5 is 12.5, which
    // becomes 12 under the default rounding to even.
    const float healed = std::nearbyint(revenged * LifestealMultiplier);
    hero->Heal(std::make_shared<Damage>(healed, false, AttackType::Ability, engine::Ref<engine::GameObject>(&gameObject())));
}

void Revenge::TintOn() {
    Tint(revengeBaseColor, revengeEmissionColor);
    SetAttackSpeedBoost(true);
}

void Revenge::TintOff() {
    Tint(engine::Color::white(), engine::Color::black());
    SetAttackSpeedBoost(false);
}

void Revenge::Tint(engine::Color base, engine::Color emission) {
    CharacterModel* model = characterModel.Get();
    if (model == nullptr) return;
    for (CharacterModel::MaterialRendererGroup& group : model->materialRendererGroups) {
        group.defaultBaseColor = base;
        group.defaultEmissionColor = emission;
        // Fades from the colours shown at this moment, so a switch in the middle of a fade does
        // not jump.
        group.SetLerpColors(group.currentBaseColor, group.currentEmissionColor, base, emission);
    }
    model->ColorSwitchTween(0.3f, 0.0f, std::nullopt);
}

void Revenge::SetAttackSpeedBoost(bool on) {
    PlayerCharacter* hero = Owner();
    // Without the attack speed upgrade the hero's stats are left alone and only the tint changes.
    if (!_attackSpeedBoostActive || hero == nullptr) return;
    if (on) {
        hero->rangedAttackSpeed.AddModifier(_attackSpeedModifier);
        hero->meleeAttackSpeed.AddModifier(_attackSpeedModifier);
        return;
    }
    hero->rangedAttackSpeed.RemoveModifier(_attackSpeedModifier);
    hero->meleeAttackSpeed.RemoveModifier(_attackSpeedModifier);
}

void Revenge::Reflect(engine::Fields<Revenge>& fields) {
    fields.Base<PlayerCharacterAbility>();
    fields.Field("revengeDuration", &Revenge::revengeDuration);
    fields.Field("lifestealParticles", &Revenge::lifestealParticles);
    fields.Field("lifestealHitParticles", &Revenge::lifestealHitParticles);
    fields.Field("revengeBaseColor", &Revenge::revengeBaseColor);
    fields.Field("revengeEmissionColor", &Revenge::revengeEmissionColor);
    fields.Field("characterModel", &Revenge::characterModel);
}

}  // namespace gloam
