/*
 * Counts cleared waves against a goal. Events add one at a time, while Check rebuilds the count
 * from the spawners' own totals, so both paths share _waveCounter.
 */
#include "game/levels/ClearXWavesCondition.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/levels/WaveSpawn.h"

namespace gloam {

// With the restriction on, a null origin or an empty target list counts for nothing.
bool ClearXWavesCondition::Counts(const engine::GameObject* spawner) const {
    if (!useSpecificWaveControllersOnly) return true;
    return spawner != nullptr && std::any_of(targetWaveControllers.begin(), targetWaveControllers.end(),
                                             [&](const auto& target) { return target.Get() == spawner; });
}

void ClearXWavesCondition::TargetEventTriggered(const EventParam& param) {
    if (Counts(param.EventOrigin().Get())) ++_waveCounter;
    if (_waveCounter >= wavesToClear) ConditionMet();
}

void ClearXWavesCondition::Check() {
    int cleared = 0;
    if (useSpecificWaveControllersOnly) {
        for (const auto& target : targetWaveControllers) {
            // A target that is gone or has no WaveSpawn adds zero.
            WaveSpawn* spawner = target ? target->GetComponent<WaveSpawn>() : nullptr;
            cleared += spawner != nullptr ? spawner->GetNumberOfClearedWaves() : 0;
        }
    } else {
        for (WaveSpawn* spawner : engine::FindObjectsOfType<WaveSpawn>()) cleared += spawner->GetNumberOfClearedWaves();
    }
    // The total replaces the counter and is not added to it, so waves already counted by events
    // are not counted twice. With a goal of 5, spawners at 2 and 3 waves give 5 and meet it.
    _waveCounter = cleared;
    if (_waveCounter >= wavesToClear) ConditionMet();
}

void ClearXWavesCondition::Reflect(engine::Fields<ClearXWavesCondition>& fields) {
    fields.Base<GameplayCondition>();
    fields.Field("wavesToClear", &ClearXWavesCondition::wavesToClear);
    fields.Field("useSpecificWaveControllersOnly", &ClearXWavesCondition::useSpecificWaveControllersOnly);
    fields.Field("targetWaveControllers", &ClearXWavesCondition::targetWaveControllers);
}

}  // namespace gloam
