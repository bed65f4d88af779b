/*
 * Sets off an all-round blast by handing a damage source and the hit settings to a particle object
 * the enemy already refers to.
 */
#include "game/enemies/Enemy360Attack.h"

#include <memory>

#include "engine/assets/Reflection.h"
#include "game/effects/IParticleCallback.h"

namespace gloam {

void Enemy360Attack::PerformSpecial(engine::Ref<engine::GameObject> /*target*/) {
    // A missing object and an object without the callback end the same way: no blast and no error.
    engine::GameObject* blastObject = particleComponent.Get();
    auto* blast = blastObject != nullptr ? blastObject->GetComponent<IParticleCallback>() : nullptr;
    if (blast == nullptr) return;
    // The blast may outlive this component; it rolls on a copy of the stat as it stood at the blast.
    auto stat = std::make_shared<SimpleAttackDamageStat>(damageStat);
    // The lambda shares ownership of the copied stat, which lives as long as the blast keeps the
    // function. Each call reads currentValue again instead of using one number fixed here.
    blast->Setup([stat] { return stat->currentValue(); }, pushbackForce, pushbackTime, armorPiercing,
                 particleDestroyDelay, engine::Ref<engine::GameObject>(&gameObject()), nullptr);
}

void Enemy360Attack::Reflect(engine::Fields<Enemy360Attack>& fields) {
    fields.Base<EnemySpecial>();
    fields.Field("particleComponent", &Enemy360Attack::particleComponent);
    fields.Field("particleDestroyDelay", &Enemy360Attack::particleDestroyDelay);
    fields.Field("damageStat", &Enemy360Attack::damageStat);
    fields.Field("pushbackForce", &Enemy360Attack::pushbackForce);
    fields.Field("pushbackTime", &Enemy360Attack::pushbackTime);
    fields.Field("armorPiercing", &Enemy360Attack::armorPiercing);
}

}  // namespace gloam
