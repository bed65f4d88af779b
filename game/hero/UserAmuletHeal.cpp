/*
 * Heals the hero in ticks while a hold lasts, paying energy at the start and again at each tick.
 * PreAttack subscribes Activate to the animation dispatcher, Activate opens the channel, MidAttack
 * counts time and heals, and Deactivate closes the channel through ConfirmAttack. _abilityOn gates
 * both the ticking and the closing, so no tick runs before the animation event arrives. PostAttack
 * undoes the subscription and the hold made in PreAttack.
 */
#include "game/hero/UserAmuletHeal.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UserAmuletHeal::PreAttack(AttackTargetingData data) {
    UserSpecialAttack::PreAttack(data);
    _abilityOn = false;
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        dispatcher->onAmuletActivateDelegate.Add(Handler<>::Bind(*this, &UserAmuletHeal::Activate));
    }
    // The hold callbacks look the weapon up when they fire, so one that is gone by then is left
    // alone.
    engine::Ref<UserAmuletHeal> self(this);
    auto end = [self] {
        if (UserAmuletHeal* live = self.Get()) live->Deactivate();
    };
    HookHold(end, end);
    if (!SpendEnergy(energyNeeded)) CancelAttack();
}

void UserAmuletHeal::Activate() {
    SetTrigger(SpecialConfirmTrigger(), false);
    _timer = 0.0f;
    _abilityOn = true;
}

void UserAmuletHeal::MidAttack() {
    if (!_abilityOn) return;
    _timer += engine::Time::deltaTime();
    if (_timer <= tickTime) return;
    // The surplus is dropped, so ticks fall on frames: with tickTime 0.2 and frames of 0.15 s, a
    // tick comes every 0.3 s.
    _timer = 0.0f;
    PlayerCharacter* hero = Character();
    if (hero == nullptr || !SpendEnergy(staminaPerTick) || hero->hitPoints.currentValue() == hero->hitPoints.maxValue()) {
        Deactivate();
        return;
    }
    // As a share, healPerTick 0.05 with 200 maximum hit points heals 10.
    const float amount = percentageHeal ? healPerTick * hero->hitPoints.maxValue() : healPerTick;
    hero->Heal(std::make_shared<Damage>(amount, false, AttackType::Ability, engine::Ref<engine::GameObject>(&hero->gameObject())));
}

void UserAmuletHeal::Deactivate() {
    // The channel ends once: a release after the energy ran out changes nothing.
    if (!_abilityOn) return;
    SetTrigger(SpecialConfirmTrigger(), true);
    _abilityOn = false;
    ConfirmAttack();
}

bool UserAmuletHeal::HasResources() {
    PlayerCharacter* hero = Character();
    // This disarmed is the class's own field and hides the inherited one that
    // UserAttack::HasResources tests, so either flag blocks the heal.
    return !disarmed && UserAttack::HasResources() && hero != nullptr && hero->hitPoints.currentValue() < hero->hitPoints.maxValue();
}

void UserAmuletHeal::PostAttack() {
    UserSpecialAttack::PostAttack();
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        dispatcher->onAmuletActivateDelegate.Remove(Handler<>::Bind(*this, &UserAmuletHeal::Activate));
    }
    ReleaseHold();
    _abilityOn = false;
}

void UserAmuletHeal::Reflect(engine::Fields<UserAmuletHeal>& fields) {
    fields.Base<UserSpecialAttack>();
    fields.Field("tickTime", &UserAmuletHeal::tickTime);
    fields.Field("percentageHeal", &UserAmuletHeal::percentageHeal);
    fields.Field("healPerTick", &UserAmuletHeal::healPerTick);
    fields.Field("staminaPerTick", &UserAmuletHeal::staminaPerTick);
}

}  // namespace gloam
