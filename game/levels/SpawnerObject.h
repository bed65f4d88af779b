#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/combat/BreakableObject.h"
#include "game/foundation/EventParam.h"
#include "game/levels/ISpawnerObject.h"
#include "game/levels/SpawnData.h"
#include "game/levels/SpawnProvider.h"

namespace gloam {

// An in-world spawner (a nest, a pipe, a boss's minion maker): once active it releases its SpawnData groups
// on a timer until its budget is spent, then switches itself off, ready for a fresh series on the next
// Activate. Breaking its own object ends it for good.
class SpawnerObject final : public engine::Behaviour, public ISpawnerObject {
public:
    std::vector<std::shared_ptr<SpawnData>> spawns;
    bool infiniteLoop = false;
    // Shuffles the releases at every reset.
    bool randomize = false;
    int numberOfSpawnWaves = 0;
    bool automaticActivation = true;
    // No release while anything of the earlier ones is alive.
    bool waitForClear = false;
    // Seconds between releases.
    float spawnTimer = 3.0f;
    // With waitForClear, every death starts the wait again.
    bool startSpawnTimerOnClear = false;
    float selfDamageOnSpawn = 0.0f;

    bool isActive() const { return _isActive; }
    // What it created that has not died or gone.
    int existingSpawnedCount() const { return static_cast<int>(_existingSpawnedObjects.size()); }
    // Raises SpawnObjectActivated (activator, this spawner's object).
    void Activate(engine::GameObject* activator) override;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Reflect(engine::Fields<SpawnerObject>& fields);

private:
    engine::Routine Release(std::shared_ptr<SpawnData> data);
    engine::Routine SingleSpawn(std::shared_ptr<SpawnData> data, engine::Vector3 origin, engine::Vector3 direction);
    void DamageSelf();
    void DropGone();
    void OnObjectBroken(const EventParam& param);
    void OnCharacterDeath(const EventParam& param);

    float _timer = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> _existingSpawnedObjects;
    std::optional<SpawnProvider> _spawnProvider;
    bool _isActive = false;
    engine::Ref<BreakableObject> _breakableObject;
};

}  // namespace gloam
