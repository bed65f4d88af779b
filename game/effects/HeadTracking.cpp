/*
 * Each update picks a hero, moves the tracking point towards it and shifts the look-at rig's
 * weight. Start gathers the heroes, the rig and the enemy's root object once, and Update works
 * from those. The death event clears the active flag, which ends the updates.
 */
#include "game/effects/HeadTracking.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventHandler.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void HeadTracking::Start() {
    active_ = true;
    // The list is not refreshed, so a hero created later is not tracked.
    for (PlayerCharacter* hero : engine::FindObjectsOfType<PlayerCharacter>()) trackingPossibilities_.emplace_back(hero);
    // Squared once to spare a square root per hero: 6 units become 36. A later change of
    // trackingRadius has no effect.
    sqrRadius_ = trackingRadius * trackingRadius;
    headRig_ = engine::Ref<engine::LookAtRig>(GetComponentInParent<engine::LookAtRig>());
    if (EnemyCharacter* enemy = GetComponentInParent<EnemyCharacter>()) {
        rootObject_ = engine::Ref<engine::GameObject>(enemy->gameObject());
    }
    EventManager::StartListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &HeadTracking::OnCharacterDeath));
    listening_ = true;
}

void HeadTracking::OnDestroy() {
    // Start may not have run, and then there is no subscription to remove.
    if (!listening_) return;
    EventManager::StopListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &HeadTracking::OnCharacterDeath));
}

void HeadTracking::OnCharacterDeath(const EventParam& param) {
    // Without an enemy above it the root stays empty, and no death stops the tracking.
    if (rootObject_ && param.EventOrigin().Get() == rootObject_.Get()) active_ = false;
}

// Returns the first match in list order, not the nearest hero. Both limits are exclusive, and the
// angle is measured to either side, so 70 degrees covers a cone of 140.
PlayerCharacter* HeadTracking::TrackedHero() const {
    engine::Vector3 position = transform().position();
    engine::Vector3 forward = transform().forward();
    for (const engine::Ref<PlayerCharacter>& entry : trackingPossibilities_) {
        PlayerCharacter* hero = entry.Get();
        if (hero == nullptr) continue;
        engine::Vector3 toHero = hero->transform().position() - position;
        if (toHero.sqrMagnitude() >= sqrRadius_) continue;
        if (engine::Vector3::Angle(forward, toHero) >= trackingMaxAngle) continue;
        return hero;
    }
    return nullptr;
}

void HeadTracking::Update() {
    if (!active_) return;
    engine::Transform* point = trackingPoint.Get();
    if (point == nullptr) return;
    PlayerCharacter* hero = TrackedHero();
    engine::Vector3 goal = hero != nullptr ? hero->transform().position()
                                           : transform().position() + transform().forward() * 2.0f;
    float weightGoal = hero != nullptr ? 1.0f : 0.0f;
    float seconds = engine::Time::deltaTime();
    // At speed 4 a frame of 0.05 s covers 20% of the remaining gap. The clamp makes a long frame
    // land on the goal instead of passing it.
    point->SetPosition(engine::Vector3::Lerp(point->position(), goal, engine::Mathf::Clamp01(retargetingSpeed * seconds)));
    // The rig is optional; without one the point still moves.
    if (engine::LookAtRig* rig = headRig_.Get()) {
        rig->SetWeight(engine::Mathf::Lerp(rig->weight(), weightGoal, engine::Mathf::Clamp01(2.0f * seconds)));
    }
}

void HeadTracking::Reflect(engine::Fields<HeadTracking>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("trackingPoint", &HeadTracking::trackingPoint);
    fields.Field("trackingRadius", &HeadTracking::trackingRadius);
    fields.Field("trackingMaxAngle", &HeadTracking::trackingMaxAngle);
    fields.Field("retargetingSpeed", &HeadTracking::retargetingSpeed);
}

}  // namespace gloam
