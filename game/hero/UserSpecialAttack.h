#pragma once

#include <functional>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/hero/UserAttack.h"

namespace gloam {

class PlayerInputHandler;

// The base of the special slot's attacks (amulet heal, bladestorm, bullet time, skill shots), started by a
// hold and ended by its release: each costs energy, and the channelled kinds switch their channel on at an
// animation event and off when the hold ends.
class UserSpecialAttack : public UserAttack {
public:
    engine::Ref<engine::GameObject> skillShotPrefab;
    float energyNeeded = 0.0f;
    // Read by the skill-shot camera zoom.
    bool useCameraZoom = false;

    float EnergyNeeded() override { return energyNeeded; }
    void PreAttack(AttackTargetingData data) override;
    void PostAttack() override;

    static int SpecialAttackBool();
    static int SpecialConfirmTrigger();
    static int SpecialCancelTrigger();
    static int SpecialIdInteger();
    static void Reflect(engine::Fields<UserSpecialAttack>& fields);

protected:
    UserSpecialAttack() { attackType = AttackType::Special; }

    // The hero's active handler as the touch handler family; none for another kind.
    PlayerInputHandler* InputHandler();
    // The hold's two ends, released normally or in the cancel zone; undone by ReleaseHold.
    void HookHold(std::function<void()> onFinished, std::function<void()> onCanceled);
    void ReleaseHold();
    bool SpendEnergy(float amount);
    void SetTrigger(int trigger, bool set);

private:
    engine::Ref<engine::Component> holdHandler_;
};

}  // namespace gloam
