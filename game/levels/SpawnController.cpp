/*
 * Gathers spawn points by tag and runs the timed sequence that creates one enemy. Start must come
 * before any spawn, since it finds the hero and resets the numbering. Each sequence fixes its
 * position and facing, waits, shows particles, waits again, then creates the enemy and announces
 * it. Several sequences can overlap on one spawner and share its counter, so numbers follow the
 * order of creation, not the order of starting.
 */
#include "game/levels/SpawnController.h"

#include <fmt/format.h>

#include <exception>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/navigation/NavMesh.h"
#include "engine/routines/Waits.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GRLogger.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {
namespace {

std::vector<engine::Ref<engine::GameObject>> Tagged(const char* tag) {
    std::vector<engine::Ref<engine::GameObject>> found;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag)) found.emplace_back(*object);
    return found;
}

}  // namespace

// Particles are looks: a template without a particle system must not keep its enemy from coming.
void SpawnController::SpawnParticles(const engine::GameObject* particlePrefab, engine::Vector3 position) {
    // An exception leaving here would end the calling sequence before its enemy is created.
    try {
        UtilityFunctions::SpawnParticles(particlePrefab, position, engine::Quaternion::identity());
    } catch (const std::exception& error) {
        GRLogger::Warning(fmt::format("{}: spawn particles skipped: {}", gameObject().name, error.what()));
    }
}

void SpawnController::Start() {
    _counter = 0;
    Player = engine::FindObjectOfType<PlayerCharacter>();
    FixedSpawnPoints = Tagged("FixedSpawn");
    VariableSpawnPoints = Tagged("VariableSpawn");
    // This is a static navigation setting, not one held by the spawner; each spawner that starts
    // sets the same value.
    engine::NavMesh::SetAvoidancePredictionTime(3.0f);
}

// The references and the list are taken by value because the routine outlives the call that starts
// it, and reference parameters could dangle across the waits.
engine::Routine SpawnController::SpawnEnemyObject(engine::Ref<engine::Transform> spawnTransform,
                                                  engine::Ref<engine::GameObject> enemyPrefab,
                                                  engine::Ref<engine::GameObject> particlePrefab,
                                                  float particleDelay, float particlesToSpawnDelay, int waveId,
                                                  std::vector<engine::Ref<engine::GameObject>> additionalObjects) {
    engine::Transform* at = spawnTransform.Get();
    engine::GameObject* prefab = enemyPrefab.Get();
    if (at == nullptr || prefab == nullptr) {
        GRLogger::Warning(fmt::format("{}: a spawn point without {}; nothing spawned there", gameObject().name,
                                      at == nullptr ? "a transform" : "an enemy template"));
        // Reports the skip on each early exit, so a derived spawner that counts its enemies can
        // account for the one that will not come.
        SpawnSkipped(waveId);
        co_return;
    }
    // Adds the template's own height to the point: a point at height 2 and a template at 0.5 give
    // 2.5. The result is fixed before the waits, so moving the point later has no effect.
    engine::Vector3 position = at->position() + engine::Vector3(0, prefab->transform().localPosition().y, 0);
    engine::Quaternion rotation = at->rotation();
    if (PlayerCharacter* hero = Player.Get()) {
        engine::Vector3 toHero = hero->transform().position() - position;
        // Dropping the height difference keeps the enemy upright instead of tilting it towards the
        // hero.
        toHero.y = 0;
        // A hero directly above or below leaves no direction to look in, so the point's own
        // rotation stays.
        if (toHero.sqrMagnitude() > 0.0f) rotation = engine::Quaternion::LookRotation(toHero);
    }
    co_await engine::WaitForSeconds{particleDelay};
    SpawnParticles(particlePrefab.Get(), position);
    co_await engine::WaitForSeconds{particlesToSpawnDelay};
    // The template may have been destroyed during the waits, so the earlier pointer cannot be
    // reused.
    prefab = enemyPrefab.Get();
    if (prefab == nullptr) {
        GRLogger::Warning(fmt::format("{}: its enemy template is gone; nothing spawned", gameObject().name));
        SpawnSkipped(waveId);
        co_return;
    }
    engine::GameObject& enemy = engine::Instantiate(*prefab, position, rotation);
    if (auto* character = enemy.GetComponent<EnemyCharacter>()) {
        // Only objects with an EnemyCharacter use up a number.
        character->characterID = _counter++;
        if (!additionalObjects.empty()) character->AdditionalSetup(additionalObjects);
    }
    // Sent after numbering and extra setup, so listeners receive an enemy that already has both.
    EventManager::TriggerEvent(EventManager::EnemySpawned, EventParam::NewInstance(gameObject(), enemy, waveId));
    // Keeps the routine alive for one more frame, so code awaiting it resumes after the frame of
    // creation.
    co_await engine::NextFrame{};
}

// Points, hero and counter are left out because Start sets them again.
void SpawnController::Reflect(engine::Fields<SpawnController>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
