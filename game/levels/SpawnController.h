#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"

namespace gloam {

class PlayerCharacter;

// Base of the level's spawners: gathers the scene's spawn points before the first frame and owns the timed
// sequence that brings one enemy into the world (particles, delay, creation, numbering, EnemySpawned).
class SpawnController : public engine::Behaviour {
public:
    // Every active object tagged "FixedSpawn" or "VariableSpawn" in the whole scene.
    std::vector<engine::Ref<engine::GameObject>> FixedSpawnPoints;
    std::vector<engine::Ref<engine::GameObject>> VariableSpawnPoints;
    engine::Ref<PlayerCharacter> Player;

    // Whether enemies are still to come; read by the clear-all-enemies condition.
    virtual bool HasMore() const = 0;

    void Start() override;

    // The sequence, to be run on this spawner. A template that is gone by the time it is due is skipped with
    // a warning naming the spawner, and SpawnSkipped tells the kind.
    engine::Routine SpawnEnemyObject(engine::Ref<engine::Transform> spawnTransform,
                                     engine::Ref<engine::GameObject> enemyPrefab,
                                     engine::Ref<engine::GameObject> particlePrefab, float particleDelay,
                                     float particlesToSpawnDelay, int waveId,
                                     std::vector<engine::Ref<engine::GameObject>> additionalObjects);

    static void Reflect(engine::Fields<SpawnController>& fields);

protected:
    SpawnController() = default;
    virtual void SpawnSkipped(int) {}

private:
    void SpawnParticles(const engine::GameObject* particlePrefab, engine::Vector3 position);

    // The number the next enemy this spawner creates gets.
    int _counter = 0;
};

}  // namespace gloam
