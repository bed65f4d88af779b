/*
 * Turns part of the damage record handed over for an enemy hit into healing for the hero, then
 * shows a short-lived effect on the hero. There is no roll here, so the chance multiplier is
 * ignored.
 */
#include "game/hero/UserMeleeAttackLifestealSword.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {
namespace {

constexpr float kEffectLifetime = 2.0f;

}  // namespace

void UserMeleeAttackLifestealSword::AdditionalHitEffect(gloam::Character&, const std::shared_ptr<Damage>& dmg, float) {
    PlayerCharacter* hero = Character();
    if (hero == nullptr || dmg == nullptr) return;
    // The share is a plain factor, not a number out of a hundred: 0.1 of a hit of 50 heals 5, and
    // 1 heals the full 50.
    auto heal = std::make_shared<Damage>(lifestealPercentage * dmg->Amount, false, AttackType::Ability, &hero->gameObject());
    hero->Heal(heal);
    if (const engine::GameObject* effect = lifestealFX.Get()) {
        engine::GameObject& copy = engine::Instantiate(*effect, hero->transform());
        // Local to the hero it is parented to, so the effect moves along with the hero.
        copy.transform().SetLocalPosition(engine::Vector3(0.0f, 1.0f, 0.0f));
        engine::Object::Destroy(copy, kEffectLifetime);
    }
}

void UserMeleeAttackLifestealSword::Reflect(engine::Fields<UserMeleeAttackLifestealSword>& fields) {
    fields.Base<UserMeleeAttack>();
    fields.Field("lifestealPercentage", &UserMeleeAttackLifestealSword::lifestealPercentage);
    fields.Field("lifestealFX", &UserMeleeAttackLifestealSword::lifestealFX);
}

}  // namespace gloam
