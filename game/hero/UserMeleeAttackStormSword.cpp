#include "game/hero/UserMeleeAttackStormSword.h"

#include <typeinfo>

#include "engine/assets/Reflection.h"
#include "engine/core/Random.h"
#include "game/combat/Character.h"
#include "game/combat/ZapDebuff.h"
#include "game/foundation/ShortTypeName.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void UserMeleeAttackStormSword::AdditionalHitEffect(gloam::Character& enemy, const std::shared_ptr<Damage>&,
                                                    float overrideChanceMultiplier) {
    if (zapData == nullptr || zapData->chanceToApplyOrb < engine::Random::value() * overrideChanceMultiplier) return;
    PlayerCharacter* hero = Character();
    auto zap = std::make_shared<ZapDebuff>();
    zap->name = gameObject().name + " (" + ShortTypeName(typeid(*this)) + ")Zap";
    zap->playerCharacterOwner = hero;
    zap->owner = hero;
    zap->target = &enemy;
    zap->stackingType = Buff::StackingType::UNIQUE;
    zap->duration = zapData->orbDuration;
    zap->interval = zapData->orbZapInterval;
    zap->data = zapData;
    zap->vfxTemplate = zapOrbPrefab;
    zap->attachmentPoint = engine::Vector3(0.0f, enemy.AgentHeight() + 0.5f, 0.0f);
    enemy.debuffs->Add(zap);
}

void UserMeleeAttackStormSword::Reflect(engine::Fields<UserMeleeAttackStormSword>& fields) {
    fields.Base<UserMeleeAttack>();
    fields.Field("zapData", &UserMeleeAttackStormSword::zapData);
    fields.Field("zapOrbPrefab", &UserMeleeAttackStormSword::zapOrbPrefab);
}

}  // namespace gloam
