/*
 * Supplies the enemy-specific answers for the shared stat-bar base: which component the bars
 * follow, which options apply, where the hit points live and which events matter. The target is
 * found on the parent object, and the hit points and shield bar are then reached through target().
 */
#include "game/ui/EnemyUILoader.h"

#include "engine/assets/Reflection.h"
#include "game/combat/Shield.h"
#include "game/enemies/BossCharacter.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GeneralGameSettings.h"
#include "game/ui/ShieldBar.h"

namespace gloam {

// Looks at the immediate parent only, not further up; a loader with no parent, or under something
// that is not an enemy, gets null.
engine::Component* EnemyUILoader::FindTarget() const {
    engine::Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().GetComponent<EnemyCharacter>() : nullptr;
}

const StatBarOptions& EnemyUILoader::GlobalOptions(const GeneralGameSettings& settings) const {
    // The cast also gives null when there is no target, which selects the enemy options.
    return dynamic_cast<BossCharacter*>(target()) != nullptr ? settings.bossSpatialUIOptions : settings.enemySpatialUIOptions;
}

// Needs a target: the static_cast checks nothing and relies on FindTarget having returned an
// EnemyCharacter.
PointsWithUIStat& EnemyUILoader::HitPoints() { return static_cast<EnemyCharacter*>(target())->hitPoints; }

void EnemyUILoader::AttachSecondBar() { AttachShieldBar(*target(), shieldBar); }

void EnemyUILoader::ConfigureSecondBar(const StatBarOptions& options) { ConfigureShieldBar(shieldBar, options); }

std::string_view EnemyUILoader::HitEvent() const { return EventManager::OnCharacterTakesPremitigateDamage; }

std::string_view EnemyUILoader::DeathEvent() const { return EventManager::CharacterDeath; }

bool EnemyUILoader::IsTargetOf(const EventParam& param) const { return IsTarget<EnemyCharacter>(param); }

void EnemyUILoader::Reflect(engine::Fields<EnemyUILoader>& fields) {
    fields.Base<StatBarsLoader>();
    fields.Field("shieldBar", &EnemyUILoader::shieldBar);
}

}  // namespace gloam
