#include "game/hero/UserMeleeAttackFireSword.h"

#include <typeinfo>

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "game/combat/BurnDebuff.h"
#include "game/combat/Character.h"
#include "game/foundation/ShortTypeName.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UserMeleeAttackFireSword::AdditionalHitEffect(gloam::Character& enemy, const std::shared_ptr<Damage>&,
                                                   float overrideChanceMultiplier) {
    if (burnData.chanceToApply < engine::Random::value() * overrideChanceMultiplier) return;
    PlayerCharacter* hero = Character();
    auto burn = std::make_shared<BurnDebuff>();
    burn->name = gameObject().name + " (" + ShortTypeName(typeid(*this)) + ")Burn";
    burn->playerCharacterOwner = hero;
    burn->owner = hero;
    burn->target = &enemy;
    burn->stackingType = Buff::StackingType::UNIQUE;
    burn->duration = burnData.duration;
    burn->interval = burnData.interval;
    engine::Ref<engine::GameObject> owner = hero != nullptr ? &hero->gameObject() : nullptr;
    burn->damage = std::make_shared<Damage>(burnData.damagePerInterval, false, AttackType::Ability, owner,
                                            burnData.armorPiercing, nullptr, false, nullptr);
    burn->vfxTemplate = burnVfx;
    burn->attachmentPoint = engine::Vector3(0.0f, enemy.AgentHeight() * 0.7f, 0.0f);
    enemy.debuffs->Add(burn);
}

void UserMeleeAttackFireSword::Reflect(engine::Fields<UserMeleeAttackFireSword>& fields) {
    fields.Base<UserMeleeAttack>();
    fields.Field("burnData", &UserMeleeAttackFireSword::burnData);
    fields.Field("burnVfx", &UserMeleeAttackFireSword::burnVfx);
}

}  // namespace gloam
