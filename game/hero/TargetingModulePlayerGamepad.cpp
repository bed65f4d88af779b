/*
 * Searches for a target by the direction of the stick, sorting visible candidates into a narrow
 * and a wide cone. The inherited Update calls UpdateClosestEnemy each frame unless paused, and the
 * result goes to EndSearch, which changes the focus when the object differs. A locked focus, a
 * performing attack or a released stick with a clean FocusDirty leaves the focus untouched.
 */
#include "game/hero/TargetingModulePlayerGamepad.h"

#include <limits>

#include "engine/assets/Reflection.h"
#include "game/combat/BreakableObject.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/input/IPlayerInputHandler.h"

namespace gloam {
namespace {

// An empty pick is recognised by its null object; the other values then mean nothing.
struct Pick {
    engine::GameObject* object = nullptr;
    float distance = std::numeric_limits<float>::max();
    float height = 0.0f;
    bool breakable = false;
};

}  // namespace

void TargetingModulePlayerGamepad::UpdateClosestEnemy() {
    PlayerCharacter* hero = _player.Get();
    if (hero == nullptr || (TargetLocked && CurrentFocus() != nullptr)) return;
    if (hero->attackManager && hero->attackManager->GetPerformingAttack() != nullptr) return;
    const IPlayerInputHandler* handler = hero->ActiveInputHandler();
    const engine::Vector3 stick = handler != nullptr ? handler->LastMoveInputVector() : engine::Vector3::zero();
    const bool released = stick.sqrMagnitude() == 0.0f;
    // With the stick at rest, a search runs just when something has marked the focus dirty.
    if (released && !FocusDirty) return;
    PopulatePotentialTargets(hero->attackManager ? hero->attackManager->GetActiveMelee() : nullptr);
    Pick narrow;
    Pick wide;
    const engine::Vector3 from = hero->transform().position();
    const float sightLength = hero->MaxRange() + 1.0f;
    for (const Candidate& candidate : candidates_) {
        engine::GameObject* object = LiveTarget(candidate);
        if (object == nullptr) continue;
        Character* enemy = candidate.Enemy();
        const float h = candidate.Height();
        const engine::Vector3 to = object->transform().position();
        const float d = engine::Vector3::Distance(to, from);
        // Runs from the hero's middle to the target's middle. On level ground, a hero of height 2
        // and a target of height 1 give a vertical part of -0.5.
        const engine::Vector3 direction(to.x - from.x, to.y + h / 2.0f - (from.y + hero->AgentHeight() / 2.0f), to.z - from.z);
        // A released stick has no direction, so each candidate gets angle 0 and counts as narrow.
        // With the default cones, 8 degrees is narrow, 20 is wide and 35 is skipped.
        const float a = released ? 0.0f : engine::Vector3::Angle(stick, direction);
        if (a > wideAngle) continue;
        const bool isNarrow = a <= narrowAngle;
        if (isNarrow && narrow.object != nullptr && !(d < narrow.distance)) continue;
        if (wide.object != nullptr && !(d < wide.distance)) continue;
        if (!LineOfSight(*hero, *object, h, sightLength)) continue;
        (isNarrow ? narrow : wide) = Pick{object, d, h, enemy == nullptr};
    }
    const Pick& choice = narrow.object != nullptr ? narrow : wide;
    // With both picks empty this passes a null object, which clears the focus.
    EndSearch(choice.object, choice.distance, choice.height, choice.breakable);
}

void TargetingModulePlayerGamepad::Reflect(engine::Fields<TargetingModulePlayerGamepad>& fields) {
    fields.Base<TargetingModulePlayer>();
    fields.Field("narrowAngle", &TargetingModulePlayerGamepad::narrowAngle);
    fields.Field("wideAngle", &TargetingModulePlayerGamepad::wideAngle);
}

}  // namespace gloam
