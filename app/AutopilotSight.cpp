#include "AutopilotSight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Character.h"
#include "game/hero/PlayerCharacter.h"
#include "game/levels/CharacterReachedColliderCondition.h"
#include "game/levels/Checkpoint.h"
#include "game/levels/LevelController.h"
#include "game/levels/WaveSpawn.h"
#include "game/ui/UIFlow.h"
#include "game/world/Collectable.h"

namespace gloam {
namespace {

constexpr float kRadiansToDegrees = 57.29578f;

void SeeHero(AutopilotSight& sight) {
    auto* hero = engine::FindObjectOfType<PlayerCharacter>();
    if (hero == nullptr) return;
    sight.heroPresent = true;
    sight.heroAlive = !hero->IsDead();
    float most = hero->hitPoints.maxValue();
    sight.heroHealth = most > 0.0f ? hero->hitPoints.currentValue() / most : 0.0f;
    sight.heroPosition = hero->transform().position();
    sight.heroForward = hero->transform().forward();
}

void SeeEnemies(AutopilotSight& sight) {
    for (const char* tag : {"Enemy", "Boss"}) {
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
            auto* character = object->GetComponent<Character>();
            if (character == nullptr || character->IsDead()) continue;
            sight.things.push_back({AutopilotSight::Kind::Enemy, object, object->transform().position()});
        }
    }
}

void SeeWorld(AutopilotSight& sight) {
    for (auto* breakable : engine::FindObjectsOfType<BreakableObject>()) {
        if (breakable->IsBroken()) continue;
        sight.things.push_back(
            {AutopilotSight::Kind::Breakable, &breakable->gameObject(), breakable->transform().position()});
    }
    for (auto* pickup : engine::FindObjectsOfType<Collectable>()) {
        sight.things.push_back({AutopilotSight::Kind::Pickup, &pickup->gameObject(), pickup->transform().position()});
    }
    for (auto* checkpoint : engine::FindObjectsOfType<Checkpoint>()) {
        if (!checkpoint->isInteractable()) continue;
        sight.things.push_back(
            {AutopilotSight::Kind::Checkpoint, &checkpoint->gameObject(), checkpoint->transform().position()});
    }
    // An encounter starts when the hero walks into it.
    for (auto* encounter : engine::FindObjectsOfType<WaveSpawn>()) {
        if (!encounter->HasMore() || encounter->TotalEnemiesSpawnedCount() > 0) continue;
        sight.things.push_back(
            {AutopilotSight::Kind::Encounter, &encounter->gameObject(), encounter->transform().position()});
    }
    for (auto* exit : engine::FindObjectsOfType<CharacterReachedColliderCondition>()) {
        engine::GameObject* target = exit->targetColliderObject.Get();
        if (target == nullptr) continue;
        sight.things.push_back({AutopilotSight::Kind::Exit, target, target->transform().position()});
    }
}

void SeeScreens(AutopilotSight& sight) {
    UIFlow* flow = UIFlow::Instance().Get();
    if (flow == nullptr || flow->activeScreen() == nullptr) return;
    engine::GameObject* selected = engine::EventSystem::Current().currentSelectedGameObject();
    if (selected != nullptr && selected->activeInHierarchy()) sight.focused = selected;
}

}  // namespace

AutopilotSight AutopilotSight::Look() {
    AutopilotSight sight;
    SeeHero(sight);
    if (LevelController* level = LevelController::Instance().Get()) sight.levelActive = level->IsLevelActive();
    if (engine::Camera* camera = engine::Camera::main()) {
        engine::Vector3 forward = camera->transform().forward();
        sight.cameraYaw = std::atan2(forward.x, forward.z) * kRadiansToDegrees;
    }
    SeeEnemies(sight);
    SeeWorld(sight);
    SeeScreens(sight);
    return sight;
}

const AutopilotSight::Thing* AutopilotSight::Nearest(std::initializer_list<Kind> kinds, float range) const {
    const Thing* nearest = nullptr;
    float best = range;
    for (const Thing& thing : things) {
        if (std::find(kinds.begin(), kinds.end(), thing.kind) == kinds.end()) continue;
        float distance = engine::Vector3::Distance(thing.position, heroPosition);
        if (distance > best) continue;
        best = distance;
        nearest = &thing;
    }
    return nearest;
}

}  // namespace gloam
