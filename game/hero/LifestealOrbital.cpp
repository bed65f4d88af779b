/*
 * Turns an orbital's hit into healing: once the base class has dealt the damage it calls
 * OnHitEnemy here, which heals the hero and then plays an effect and a floating number, each
 * skipped when it is not set.
 */
#include "game/hero/LifestealOrbital.h"

#include <fmt/format.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "game/hero/AbilityUtility.h"
#include "game/hero/PlayerCharacter.h"
#include "game/ui/FloatingTextCSS.h"

namespace gloam {

void LifestealOrbital::OnHitEnemy(Character&) {
    PlayerCharacter* hero = owner.Get();
    if (hero == nullptr) return;
    // The share is taken of damagePerHit, not of what the enemy really lost: 3 damage at 0.5 heals
    // 1.5, and the cast below cuts the text to "+1".
    const float healed = damagePerHit * lifestealPercentage;
    hero->Heal(std::make_shared<Damage>(healed, false, AttackType::Ability, engine::Ref<engine::GameObject>(&hero->gameObject())));
    if (engine::GameObject* effect = lifestealFX.Get()) {
        engine::GameObject& copy = engine::Instantiate(*effect, hero->transform());
        copy.transform().SetLocalPosition(engine::Vector3(0, 1, 0));
        engine::Object::Destroy(&copy, 2.0f);
    }
    if (lifestealTextCSS != nullptr) {
        AbilityUtility::ShowText(fmt::format("+{0}", static_cast<int>(healed)), lifestealTextCSS.get(),
                                 hero->transform().position() + engine::Vector3(0, 1.5f, 0));
    }
}

void LifestealOrbital::Reflect(engine::Fields<LifestealOrbital>& fields) {
    fields.Base<Orbital>();
    fields.Field("lifestealPercentage", &LifestealOrbital::lifestealPercentage);
    fields.Field("lifestealFX", &LifestealOrbital::lifestealFX);
    fields.Field("lifestealTextCSS", &LifestealOrbital::lifestealTextCSS);
}

}  // namespace gloam
