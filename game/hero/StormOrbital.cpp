/*
 * Strikes random enemies near the orbital on a timer. Update waits for the deadline in
 * nextStrikeInterval, sets the next one, picks the targets and passes each to Strike, which shows
 * the bolt and deals the damage.
 */
#include "game/hero/StormOrbital.h"

#include <memory>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/combat/CombatUtility.h"
#include "game/effects/IChainLightningVisual.h"
#include "game/enemies/IEnemy.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

// The first strike comes one full interval after waking, not at once.
void StormOrbital::Awake() { nextStrikeInterval = engine::Time::time() + forkedLightningInterval; }

void StormOrbital::Update() {
    if (engine::Time::time() <= nextStrikeInterval) return;
    // Counted from now, not from the old deadline, so a long frame causes no burst of catch-up
    // strikes: due at 10.0 but seen at 10.02, the next is due at 11.52. The interval restarts even
    // if no target is found.
    nextStrikeInterval = engine::Time::time() + forkedLightningInterval;
    std::vector<IEnemy*> targets = CombatUtility::GetRandomUnitsInRadius<IEnemy>(transform().position(), forkedLightningRadius,
                                                                                 forkedLightningTargetCount, nullptr, CombatUtility::CharacterLayer);
    for (IEnemy* target : targets) {
        if (auto* enemy = dynamic_cast<Character*>(target)) Strike(*enemy);
    }
}

void StormOrbital::Strike(Character& enemy) {
    // The bolt is optional; without a template the damage still lands.
    if (engine::GameObject* visual = forkedLightningVisual.Get()) {
        engine::GameObject& copy = engine::Instantiate(*visual);
        if (auto* bolt = copy.GetComponent<IChainLightningVisual>()) bolt->Show(&gameObject(), &enemy.gameObject());
    }
    PlayerCharacter* hero = owner.Get();
    // Credits the hero rather than the orbital; if the hero is gone, the damage carries an empty
    // source.
    engine::Ref<engine::GameObject> source = hero != nullptr ? &hero->gameObject() : nullptr;
    enemy.TakeDamage(std::make_shared<Damage>(forkedLightningDamage, false, AttackType::Ability, source), std::nullopt, 1.0f);
}

void StormOrbital::Reflect(engine::Fields<StormOrbital>& fields) {
    fields.Base<Orbital>();
    fields.Field("forkedLightningRadius", &StormOrbital::forkedLightningRadius);
    fields.Field("forkedLightningTargetCount", &StormOrbital::forkedLightningTargetCount);
    fields.Field("forkedLightningInterval", &StormOrbital::forkedLightningInterval);
    fields.Field("forkedLightningDamage", &StormOrbital::forkedLightningDamage);
    fields.Field("forkedLightningVisual", &StormOrbital::forkedLightningVisual);
}

}  // namespace gloam
