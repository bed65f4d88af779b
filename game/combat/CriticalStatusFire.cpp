#include "game/combat/CriticalStatusFire.h"

#include <memory>

#include "engine/core/Random.h"
#include "game/combat/BurnDebuff.h"
#include "game/combat/Character.h"

namespace gloam {

CriticalStatusFire::CriticalStatusFire(Character& hero, const std::string& vfxPath)
    : CriticalStatusEffect(hero), burnVfx(LoadTemplate(vfxPath)) {}

void CriticalStatusFire::ApplyEffect(Character& enemy) {
    if (engine::Random::value() > burnData.chanceToApply) return;
    Character* hero = owner.Get();
    auto burn = std::make_shared<BurnDebuff>();
    burn->name = "CriticalStatusFireBurn";
    burn->playerCharacterOwner = hero;
    burn->owner = hero;
    burn->target = &enemy;
    burn->stackingType = Buff::StackingType::UNIQUE;
    burn->duration = burnData.duration;
    burn->interval = burnData.interval;
    engine::Ref<engine::GameObject> heroObject = hero != nullptr ? &hero->gameObject() : nullptr;
    burn->damage = std::make_shared<Damage>(burnData.damagePerInterval, false, AttackType::Ability, heroObject,
                                            burnData.armorPiercing);
    burn->vfxTemplate = burnVfx;
    burn->attachmentPoint = engine::Vector3(0.0f, enemy.AgentHeight() * 0.7f, 0.0f);
    enemy.debuffs->Add(burn);
}

}  // namespace gloam
