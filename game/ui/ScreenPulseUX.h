#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/combat/StatModifier.h"
#include "game/foundation/EventParam.h"
#include "game/foundation/TriggerBool.h"
#include "game/hero/PlayerCharacter.h"
#include "game/ui/DamageScreenPulseCss.h"
#include "game/ui/PulsatingEffect.h"

namespace gloam {

// Decides when the vignette pulses: on every hit of the hero whose damage carries a pulse style, and again
// and again while the hero's health is at or below a threshold.
class ScreenPulseUX final : public engine::Behaviour {
public:
    static constexpr float kLowHealthRetrySeconds = 0.1f;

    engine::Ref<PulsatingEffect> pulsatingEffect;
    std::shared_ptr<DamageScreenPulseCss> lowHealthPulseCss;
    // A percentage of the maximum hit points by default, or a number of hit points with Flat.
    float activateBelowValue = 25.0f;
    ModifierType activateBelowType = ModifierType::Percentage;

    bool playerHealthDropped() const { return playerHealthDropped_.Value(); }

    // Refused while a pulse plays, and for the style of the last pulse while it cools down.
    void TryActivatePulse(const std::shared_ptr<DamageScreenPulseCss>& screenPulseCss);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<ScreenPulseUX>& fields);

private:
    void OnCharacterTakesDamage(const EventParam& param);
    engine::Routine LowHealthLoop();

    engine::Ref<engine::GameObject> _playerObject;
    engine::Ref<PlayerCharacter> _hero;
    std::shared_ptr<DamageScreenPulseCss> _currentCss;
    TriggerBool playerHealthDropped_;
    engine::RoutineHandle _lowHealthCR;
};

}  // namespace gloam
