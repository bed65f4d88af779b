/*
 * Runs one spawn pass over the points gathered by the base class and starts a separate routine for
 * each enemy.
 */
#include "game/levels/RegularSpawn.h"

#include <fmt/format.h>

#include "engine/assets/Reflection.h"
#include "game/foundation/GRLogger.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/levels/SpawnVariance.h"

namespace gloam {

void RegularSpawn::Start() {
    // The base must run first: it fills both point lists and finds the hero that the enemies turn
    // to.
    SpawnController::Start();
    for (const auto& point : FixedSpawnPoints) {
        if (engine::GameObject* live = point.Get()) SpawnAt(*live);
    }
    for (const auto& point : VariableSpawnPoints) {
        engine::GameObject* live = point.Get();
        // With a probability of 30, rolls 0 to 29 spawn and 30 or more do not; 0 never spawns.
        if (live != nullptr && UtilityFunctions::NextInt(0, 100) < variableSpawnProbability) SpawnAt(*live);
    }
}

void RegularSpawn::SpawnAt(engine::GameObject& point) {
    int roll = UtilityFunctions::NextInt(0, 100);
    auto* variance = point.GetComponent<SpawnVariance>();
    if (variance == nullptr) {
        GRLogger::Warning(fmt::format("{}: spawn point {} has no SpawnVariance", gameObject().name, point.name));
        return;
    }
    engine::GameObject* enemy = variance->EnemyForRoll(roll);
    // The point's odds may yield no enemy for this roll, which leaves the point empty without a
    // warning.
    if (enemy == nullptr) return;
    // Both delays are zero, and -1 stands in for the wave number because this spawner has no
    // waves.
    StartRoutine(SpawnEnemyObject(point.transform(), *enemy, spawnParticlePrefab, 0.0f, 0.0f, -1, {}));
}

void RegularSpawn::Reflect(engine::Fields<RegularSpawn>& fields) {
    fields.Base<SpawnController>();
    fields.Field("variableSpawnProbability", &RegularSpawn::variableSpawnProbability);
    fields.Field("spawnParticlePrefab", &RegularSpawn::spawnParticlePrefab);
}

}  // namespace gloam
