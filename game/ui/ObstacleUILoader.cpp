/*
 * Tells the shared bar loader what differs for a breakable object: which component the bars
 * follow, which options and hit points they use, and which events mean a hit and a break.
 * FindTarget picks the component, and the hooks that read target() depend on that choice.
 */
#include "game/ui/ObstacleUILoader.h"

#include "engine/assets/Reflection.h"
#include "game/combat/BreakableObject.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GeneralGameSettings.h"

namespace gloam {

engine::Component* ObstacleUILoader::FindTarget() const {
    engine::Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().GetComponent<BreakableObject>() : nullptr;
}

const StatBarOptions& ObstacleUILoader::GlobalOptions(const GeneralGameSettings& settings) const {
    return settings.enemySpatialUIOptions;
}

// The unchecked cast holds only because FindTarget returns a BreakableObject or null, so a target
// must be present before this call.
PointsWithUIStat& ObstacleUILoader::HitPoints() { return static_cast<BreakableObject*>(target())->hitPoints; }

std::string_view ObstacleUILoader::HitEvent() const { return EventManager::OnObstacleTakesPremitigateDamage; }

std::string_view ObstacleUILoader::DeathEvent() const { return EventManager::ObjectBroken; }

bool ObstacleUILoader::IsTargetOf(const EventParam& param) const { return IsTarget<BreakableObject>(param); }

void ObstacleUILoader::Reflect(engine::Fields<ObstacleUILoader>& fields) {
    fields.Base<StatBarsLoader>();
    fields.Field("shieldBar", &ObstacleUILoader::shieldBar);
}

}  // namespace gloam
