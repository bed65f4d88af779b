#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/CharacterModel.h"
#include "game/combat/StatModifier.h"
#include "game/foundation/TriggerBool.h"
#include "game/hero/PlayerCharacterAbility.h"

namespace gloam {

// For a few seconds after each hit taken the hero heals back a share of the damage it deals, up to what it
// took, glows, and may attack faster. Switched on by enabling the component, not by `isActive`.
class Revenge final : public PlayerCharacterAbility {
public:
    // One hit taken that can still be revenged. It keeps its own count of what is left, so the hit's record,
    // which other listeners read, is never changed.
    class RevengeStack {
    public:
        RevengeStack(float damageTaken, float revengeDuration) : DamageLeftToRevenge(damageTaken), _revengeDuration(revengeDuration) {}

        float _currentDuration = 0.0f;
        float DamageLeftToRevenge;
        float _revengeDuration;

        bool Expired() const { return _currentDuration > _revengeDuration || DamageLeftToRevenge == 0.0f; }
    };

    float revengeDuration = 5.0f;
    engine::Ref<engine::ParticleSystem> lifestealParticles;
    engine::Ref<engine::ParticleSystem> lifestealHitParticles;
    TriggerBool revengeOn;
    float LifestealMultiplier = 0.0f;
    float _attackSpeedBoostPercentage = 0.0f;
    std::vector<RevengeStack> _stacks;
    bool _lifestealActive = false;
    bool _attackSpeedBoostActive = false;
    engine::Color revengeBaseColor = engine::Color::white();
    engine::Color revengeEmissionColor = engine::Color::black();
    engine::Ref<CharacterModel> characterModel;
    std::shared_ptr<StatModifier> _attackSpeedModifier =
        std::make_shared<StatModifier>("RevengeAttackSpeedModifier", 0.0f, ModifierType::Percentage, ModifierDuration::Temporary);

    // Reads the owned revenge upgrades' values.
    void RecalculateRevengeValues();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(engine::Fields<Revenge>& fields);

private:
    void Listen(bool listen);
    void OnDamageTaken(const EventParam& param);
    void OnDamageInflicted(const EventParam& param);
    void DropExpired();
    void TintOn();
    void TintOff();
    void Tint(engine::Color base, engine::Color emission);
    void SetAttackSpeedBoost(bool on);

    bool listening_ = false;
    bool tintWired_ = false;
};

}  // namespace gloam
