#pragma once

#include <map>
#include <string>
#include <memory>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/foundation/EventParam.h"
#include "game/levels/IOrbDropTable.h"
#include "game/levels/SpawnController.h"

namespace gloam {

// The combat encounter of a level: when the hero walks into its trigger it releases its waves one after the
// other, each spread over a few seconds; the next wave comes when few enough enemies remain or after a time
// limit; when the last member of the last wave is gone it announces it, may drop a reward orb and may start
// the next encounter. Its events drive the encounter bar, the music and the level's wave conditions.
class WaveSpawn final : public SpawnController {
public:
    struct Wave {
        struct WavePoint {
            engine::Ref<engine::Transform> transform;
            engine::Ref<engine::GameObject> enemyPrefab;
            engine::Ref<engine::GameObject> spawnParticles;
            // Percent chance, rolled once at level start.
            int spawnChance = 100;
            std::vector<engine::Ref<engine::GameObject>> additionalObjects;

            static void Reflect(engine::Fields<WavePoint>& fields);
        };

        std::vector<WavePoint> points;
        // The points that won their roll, for the whole level.
        std::vector<WavePoint> precalculatedSpawnPoints;

        static void Reflect(engine::Fields<Wave>& fields);
    };

    // The next wave may come this long after the current one began, whatever remains.
    float maxSecondsBetweenWaves = 0.0f;
    // ... or once at most this many enemies remain.
    float maxEnemiesBeforeNextWave = 0.0f;
    // Between deciding on the next wave and releasing it.
    float pauseTimer = 0.0f;
    // The span one wave's points are spread over.
    float waveSpawnDuration = 3.0f;
    float maxSpawnDelay = 0.5f;
    float particlesToSpawnDelay = 0.5f;
    std::vector<Wave> waves;
    int triggerLayers = 0;
    // Read by the battle-zone banner and the encounter bar, which know their style assets' classes.
    bool showBattleZoneScreen = true;
    std::shared_ptr<engine::DataAsset> battleZoneScreenCSS;
    bool showEncounterBar = true;
    std::shared_ptr<engine::DataAsset> waveCss;
    std::shared_ptr<IOrbDropTable> orbDropTable;
    // Where the reward orb appears; this spawner's own transform when none.
    engine::Ref<engine::Transform> orbSpawnPosition;
    bool nextSpawnAfterReward = true;
    float nextWaveSpawnerActivateDelay = 1.0f;
    engine::Ref<WaveSpawn> nextWaveSpawner;

    void BeginSpawning();
    bool HasMore() const override;
    int remainingEnemiesCount() const;
    int TotalEnemiesSpawnedCount() const;
    int GetNumberOfClearedWaves() const;
    bool ClearedAllWaves() const;
    // The orb dropped when the encounter was cleared, while it exists.
    engine::GameObject* droppedOrb() const { return _droppedOrb.Get(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::Fields<WaveSpawn>& fields);

protected:
    void SpawnSkipped(int waveId) override;

private:
    void ReleaseNextWave();
    void ScheduleNextWave();
    void OnEnemySpawned(const EventParam& param);
    void OnMemberLeft(const EventParam& param);
    void OnOrbCollected(const EventParam& param);
    void LowerPending(int wave);
    bool AnySpawnPending() const;
    void TakeOutGone();
    bool RemoveMember(engine::GameObject* member);
    void AnnounceIfCleared(int wave);
    void EndIfOver();
    void DropReward();
    void BeginNextSpawnerLater();
    void Listen(bool on);
    std::string WaveName(int wave) const;

    float _timer = 0.0f;
    int _nextWaveNumber = 0;
    std::map<int, std::vector<engine::Ref<engine::GameObject>>> _remainingEnemies;
    bool _wavesTriggered = false;
    bool _waveSpawnPending = false;
    std::map<int, int> _pendingSpawnsForWave;
    bool _listening = false;
    bool _cleared = false;
    engine::Ref<engine::GameObject> _droppedOrb;
};

}  // namespace gloam
