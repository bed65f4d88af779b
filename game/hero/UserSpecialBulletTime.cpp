/*
 * Channels volleys of damage through a cone in front of the hero. PreAttack hooks the windup event
 * and the hold, then pays the entry cost; Activate opens the channel and MidAttack pays for a
 * volley whenever nextTick is reached. A volley collects its targets once and hands them to Wave,
 * a routine that strikes them from near to far over several steps. Deactivate closes the channel,
 * and PostAttack unhooks everything. Waves already started run on their own and can outlast the
 * channel.
 */
#include "game/hero/UserSpecialBulletTime.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/CombatUtility.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/hero/PlayerAnimationEventDispatcher.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UserSpecialBulletTime::PreAttack(AttackTargetingData data) {
    UserSpecialAttack::PreAttack(data);
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        dispatcher->onWindupCompleteDelegate.Add(Handler<>::Bind(*this, &UserSpecialBulletTime::Activate));
    }
    engine::Ref<UserSpecialBulletTime> self(this);
    // Holds a Ref, so a hold that ends after this object is gone does nothing; both ends of the
    // hold simply close the channel.
    auto end = [self] {
        if (UserSpecialBulletTime* live = self.Get()) live->Deactivate();
    };
    HookHold(end, end);
    if (!SpendEnergy(energyNeeded)) CancelAttack();
}

void UserSpecialBulletTime::Activate() {
    SetTrigger(SpecialConfirmTrigger(), false);
    isChanneling = true;
    // Due now, so the first volley leaves at the first MidAttack after the windup.
    nextTick = engine::Time::time();
}

void UserSpecialBulletTime::MidAttack() {
    if (!isChanneling || engine::Time::time() < nextTick) return;
    // The cost is taken before the search, so a volley into an empty cone costs the same. With the
    // defaults, 10 energy each 0.5 s makes about 20 per second.
    if (!SpendEnergy(energyPerInterval)) {
        Deactivate();
        return;
    }
    nextTick = engine::Time::time() + tickInterval;
    PlayerCharacter* hero = Character();
    if (hero == nullptr) return;
    const engine::Vector3 at = hero->transform().position();
    const engine::Vector3 ahead = hero->transform().forward();
    // Refs instead of raw pointers, since a target may be destroyed while the wave is still
    // travelling.
    std::vector<engine::Ref<gloam::Character>> enemies;
    for (gloam::Character* unit :
         CombatUtility::GetAllUnitsInCone<gloam::Character>(at, ahead, maxRange, coneAngle, CombatUtility::CharacterLayer)) {
        if (dynamic_cast<IEnemy*>(unit) != nullptr) enemies.emplace_back(unit);
    }
    std::vector<engine::Ref<BreakableObject>> breakables;
    for (BreakableObject* crate :
         CombatUtility::GetAllUnitsInCone<BreakableObject>(at, ahead, maxRange, coneAngle, CombatUtility::BreakablesLayer)) {
        breakables.emplace_back(crate);
    }
    // Started on the shared runner, not on this attack, so ending the attack does not stop the
    // wave.
    CoroutineRunner::Instance()->StartRoutine(Wave(this, std::move(enemies), std::move(breakables)));
}

// The parameters are taken by value because the routine outlives the call: references to
// MidAttack's local lists would dangle after the first wait.
engine::Routine UserSpecialBulletTime::Wave(engine::Ref<UserSpecialBulletTime> self,
                                            std::vector<engine::Ref<gloam::Character>> enemies,
                                            std::vector<engine::Ref<BreakableObject>> breakables) {
    if (!self) co_return;
    const float chunk = self->damageDistanceChunk;
    // A step of zero or less would keep the loop from ever reaching maxRange; written this way,
    // the test also rejects NaN.
    if (!(chunk > 0.0f)) co_return;
    // With a chunk of 4 and a maxRange of 12 the radius goes 4, 8, 12, with 0.07 s between steps.
    // A unit 5 away is passed over at 4 and hit at 8. Distances are taken from where the hero
    // stands at that step, not where the volley began.
    for (float r = chunk; r <= self->maxRange; r += chunk) {
        PlayerCharacter* hero = self->Character();
        if (hero == nullptr) co_return;
        const engine::Vector3 at = hero->transform().position();
        // Walks backwards, so erasing an entry does not shift those still to be visited. The erase
        // is also what limits a unit to one hit per wave.
        for (std::size_t i = enemies.size(); i-- > 0;) {
            gloam::Character* enemy = enemies[i].Get();
            if (enemy == nullptr || engine::Vector3::Distance(enemy->transform().position(), at) >= r) continue;
            enemy->TakeDamage(self->GetDamage(), std::nullopt, 1.0f);
            enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
        }
        for (std::size_t i = breakables.size(); i-- > 0;) {
            BreakableObject* crate = breakables[i].Get();
            if (crate == nullptr || engine::Vector3::Distance(crate->transform().position(), at) >= r) continue;
            crate->TakeDamage(self->GetDamage());
            breakables.erase(breakables.begin() + static_cast<std::ptrdiff_t>(i));
        }
        co_await engine::WaitForSeconds{self->damageInterval};
        // The attack may have been destroyed during the wait, and the loop condition reads self
        // again.
        if (!self) co_return;
    }
}

void UserSpecialBulletTime::Deactivate() {
    if (!isChanneling) return;
    // Cleared before the confirm, so a second end of the hold finds nothing left to close.
    isChanneling = false;
    SetTrigger(SpecialConfirmTrigger(), true);
    ConfirmAttack();
}

void UserSpecialBulletTime::PostAttack() {
    UserSpecialAttack::PostAttack();
    if (PlayerAnimationEventDispatcher* dispatcher = Dispatcher()) {
        dispatcher->onWindupCompleteDelegate.Remove(Handler<>::Bind(*this, &UserSpecialBulletTime::Activate));
    }
    ReleaseHold();
    // However the attack ended, the channel does not outlive it.
    isChanneling = false;
}

void UserSpecialBulletTime::Reflect(engine::Fields<UserSpecialBulletTime>& fields) {
    fields.Base<UserSpecialAttack>();
    fields.Field("coneAngle", &UserSpecialBulletTime::coneAngle);
    fields.Field("tickInterval", &UserSpecialBulletTime::tickInterval);
    fields.Field("energyPerInterval", &UserSpecialBulletTime::energyPerInterval);
    fields.Field("damageDistanceChunk", &UserSpecialBulletTime::damageDistanceChunk);
    fields.Field("damageInterval", &UserSpecialBulletTime::damageInterval);
}

}  // namespace gloam
