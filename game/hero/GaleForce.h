/*
 * Declares a speed bonus built from a percentage and a flat part, switched by one observable flag.
 */
#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/RoutineHandle.h"
#include "game/combat/StatModifier.h"
#include "game/foundation/TriggerBool.h"
#include "game/hero/PlayerCharacterAbility.h"

namespace gloam {

// After a few quiet seconds, neither dealing nor taking damage, the hero runs faster. Anti-gale regions
// mute it.
class GaleForce final : public PlayerCharacterAbility {
public:
    // Set between entering and leaving a region; damage is ignored meanwhile.
    bool isMuted = false;
    // Both bonuses are read in Awake, so set them before it runs.
    float movementSpeedPercentageBonus = 0.0f;
    float movementSpeedFlatBonus = 3.0f;
    // Counted from activation or from the last hit dealt or taken.
    float activateAfterSeconds = 4.0f;
    engine::Ref<engine::ParticleSystem> activateWindParticles;
    engine::Ref<engine::GameObject> stayWindVFX;
    std::shared_ptr<StatModifier> galeForcePerMod;
    std::shared_ptr<StatModifier> galeForceFlatMod;
    // Its callbacks apply and remove the modifiers, so change the bonus through SetValue.
    TriggerBool galeForceOn;

    void OnEnterAntiGaleForceRegion();
    void OnExitAntiGaleForceRegion();

    void Awake() override;
    void OnActivated() override;
    void OnDeactivated() override;

    static void Reflect(engine::Fields<GaleForce>& fields);

private:
    void StartDelay();
    void StopDelay();
    void OnDamage(const EventParam& param);
    void BonusOn();
    void BonusOff();

    engine::RoutineHandle pending_;
};

}  // namespace gloam
