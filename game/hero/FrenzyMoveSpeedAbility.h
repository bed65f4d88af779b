/*
 * Holds the state of one timed speed bonus: its length, its modifier, whether it is on, and the
 * countdown that ends it.
 */
#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/RoutineHandle.h"
#include "game/combat/StatModifier.h"
#include "game/hero/PlayerCharacterAbility.h"

namespace gloam {

// Each kill by the hero (re)opens a window of faster movement.
class FrenzyMoveSpeedAbility final : public PlayerCharacterAbility {
public:
    engine::Ref<engine::GameObject> stayWindVFX;
    // Seconds, read at each kill.
    float _duration = 0.0f;
    // The same object is added, updated and removed, so do not replace it while the bonus is on.
    std::shared_ptr<StatModifier> _modifier =
        std::make_shared<StatModifier>("Frenzy: MoveSpeed", 0.0f, ModifierType::Percentage, ModifierDuration::Temporary);
    bool _moveSpeedBonusActive = false;

    void Setup(float moveSpeedDuration, const StatModifier& moveSpeedModifier);
    void OnActivated() override;
    void OnDeactivated() override;

    static void Reflect(engine::Fields<FrenzyMoveSpeedAbility>& fields);

private:
    void OnKilled(const EventParam& param);
    void EndBonus();

    // Countdown started by the latest kill.
    engine::RoutineHandle pending_;
};

}  // namespace gloam
