#include "game/combat/CriticalStatusLightning.h"

#include "engine/core/Random.h"
#include "game/combat/Character.h"
#include "game/combat/ZapDebuff.h"

namespace gloam {

CriticalStatusLightning::CriticalStatusLightning(Character& hero, const std::string& zapOrbPath)
    : CriticalStatusEffect(hero), zapOrbVfx(LoadTemplate(zapOrbPath)) {}

void CriticalStatusLightning::ApplyEffect(Character& enemy) {
    if (engine::Random::value() > zapData->chanceToApplyOrb) return;
    Character* hero = owner.Get();
    auto zap = std::make_shared<ZapDebuff>();
    zap->name = "CriticalStatusLightningZap";
    zap->playerCharacterOwner = hero;
    zap->owner = hero;
    zap->target = &enemy;
    zap->stackingType = Buff::StackingType::UNIQUE;
    zap->duration = zapData->orbDuration;
    zap->interval = zapData->orbZapInterval;
    zap->data = zapData;
    zap->vfxTemplate = zapOrbVfx;
    zap->attachmentPoint = engine::Vector3(0.0f, enemy.AgentHeight() + 0.5f, 0.0f);
    enemy.debuffs->Add(zap);
}

}  // namespace gloam
