/*
 * Start builds an area mask that leaves out the bridge and finds the hero, the obstacle and the
 * animator. Update then asks two path questions with that mask: can the hero reach fallCheck, and
 * can every living enemy reach the hero. When both hold, BreakBridge runs the animation and
 * switches on the obstacle.
 */
#include "game/world/BridgeFall.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavMeshPath.h"
#include "game/enemies/EnemyCharacter.h"

namespace gloam {

void BridgeFall::Start() {
    if (auto* marker = GetComponentInChildren<engine::NavMeshModifier>(); marker != nullptr && marker->overrideArea) {
        // One bit stands for each area: for area 3 the bit 1 << 3, or 8, is cleared and the others
        // stay. Without an overriding marker the mask keeps its default of -1, which excludes
        // nothing.
        _bridgeAreaMask = engine::NavMesh::AllAreas & ~(1 << marker->area);
    }
    if (engine::GameObject* hero = engine::GameObject::FindWithTag("Player")) {
        if (auto* character = hero->GetComponent<PlayerCharacter>()) _player = *character;
    }
    // Inactive children are searched too, as the obstacle may stay switched off until the bridge
    // breaks.
    if (auto* obstacle = GetComponentInChildren<engine::NavMeshObstacle>(true)) _obstacle = *obstacle;
    if (auto* animator = GetComponentInChildren<engine::Animator>()) _animator = *animator;
}

bool BridgeFall::Reachable(engine::Vector3 from, engine::Vector3 to) const {
    engine::NavMeshPath path;
    if (!engine::NavMesh::CalculatePath(from, to, _bridgeAreaMask, path)) return false;
    // A path can be found that stops short of its goal; only a complete one counts.
    return path.status() == engine::NavMeshPathStatus::PathComplete;
}

bool BridgeFall::EnemiesNeedTheBridge(engine::Vector3 heroPosition) const {
    for (const char* tag : {"Enemy", "Boss"}) {
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) {
            auto* enemy = object->GetComponent<EnemyCharacter>();
            // The dead, and tagged objects without an EnemyCharacter, do not hold the bridge up;
            // with no enemies left the answer is false.
            if (enemy == nullptr || enemy->IsDead()) continue;
            if (!Reachable(object->transform().position(), heroPosition)) return true;
        }
    }
    return false;
}

// Once broken the bridge stays so: the test and the break are not repeated every frame after.
void BridgeFall::Update() {
    PlayerCharacter* hero = _player.Get();
    if (broken_ || hero == nullptr || !fallCheck) return;
    engine::Vector3 heroPosition = hero->transform().position();
    // Reaching fallCheck without the bridge's area means the hero is already across. This single
    // path is tested before the one path per enemy.
    if (!Reachable(heroPosition, fallCheck->position())) return;
    if (EnemiesNeedTheBridge(heroPosition)) return;
    BreakBridge();
}

void BridgeFall::BreakBridge() {
    // Set here and not in Update, so a direct call, which skips both tests, also ends the
    // checking.
    broken_ = true;
    if (engine::Animator* animator = _animator.Get()) animator->SetTrigger("Destroy");
    if (engine::NavMeshObstacle* obstacle = _obstacle.Get()) {
        obstacle->gameObject().SetActive(true);
        obstacle->SetEnabled(true);
    }
}

void BridgeFall::Reflect(engine::Fields<BridgeFall>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("fallCheck", &BridgeFall::fallCheck);
}

}  // namespace gloam
