/*
 * Speeds the hero up after a kill and takes the speed back when a delayed call fires. OnKilled and
 * EndBonus add and remove one shared modifier, which Setup fills in; until then its value is zero.
 */
#include "game/hero/FrenzyMoveSpeedAbility.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/AbilityUtility.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void FrenzyMoveSpeedAbility::OnActivated() {
    Listen(EventManager::CharacterIsKilled, &FrenzyMoveSpeedAbility::OnKilled, true);
}

void FrenzyMoveSpeedAbility::OnDeactivated() { Listen(EventManager::CharacterIsKilled, &FrenzyMoveSpeedAbility::OnKilled, false); }

void FrenzyMoveSpeedAbility::Setup(float moveSpeedDuration, const StatModifier& moveSpeedModifier) {
    _duration = moveSpeedDuration;
    _modifier->value = moveSpeedModifier.value;
    _modifier->type = moveSpeedModifier.type;
    // The stat already holds this modifier, so it is told of the edit; a running countdown keeps
    // its old length.
    if (_moveSpeedBonusActive && Owner() != nullptr) Owner()->movementSpeed.UpdateModifier(_modifier);
}

void FrenzyMoveSpeedAbility::OnKilled(const EventParam& param) {
    PlayerCharacter* hero = Owner();
    if (hero == nullptr || !AbilityUtility::IsKillByHero(param)) return;
    // The earlier countdown has to go, or it would cut the renewed bonus short: with 5 seconds and
    // kills at 0 and 3, it would end at 5 instead of 8.
    if (CoroutineRunner* runner = CoroutineRunner::Instance().Get()) runner->StopCoroutineHandle(pending_);
    hero->movementSpeed.RemoveModifier(_modifier);
    hero->movementSpeed.AddModifier(_modifier);
    if (!_moveSpeedBonusActive) {
        UtilityFunctions::SetActive(stayWindVFX.Get(), true);
        _moveSpeedBonusActive = true;
    }
    // The captured reference is checked on firing, so the call does nothing once the ability is
    // gone.
    pending_ = UtilityFunctions::DelayedCall([self = engine::Ref<FrenzyMoveSpeedAbility>(*this)] {
        if (FrenzyMoveSpeedAbility* live = self.Get()) live->EndBonus();
    }, _duration);
}

void FrenzyMoveSpeedAbility::EndBonus() {
    if (PlayerCharacter* hero = Owner()) hero->movementSpeed.RemoveModifier(_modifier);
    _moveSpeedBonusActive = false;
    UtilityFunctions::SetActive(stayWindVFX.Get(), false);
}

void FrenzyMoveSpeedAbility::Reflect(engine::Fields<FrenzyMoveSpeedAbility>& fields) {
    fields.Base<PlayerCharacterAbility>();
    fields.Field("stayWindVFX", &FrenzyMoveSpeedAbility::stayWindVFX);
}

}  // namespace gloam
