/*
 * Reports the end of one spawner's waves, either when its event arrives or when Check finds them
 * already cleared.
 */
#include "game/levels/ClearLastWaveCondition.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ClearLastWaveCondition::TargetEventTriggered(const EventParam& param) {
    engine::GameObject* origin = param.EventOrigin().Get();
    if (origin == nullptr || waveSpawner.Get() == nullptr) return;
    // An origin without a WaveSpawn yields null here, which would equal an unset waveSpawner but
    // for the test above.
    if (origin->GetComponent<WaveSpawn>() == waveSpawner.Get()) ConditionMet();
}

void ClearLastWaveCondition::Check() {
    if (WaveSpawn* spawner = waveSpawner.Get(); spawner != nullptr && spawner->ClearedAllWaves()) ConditionMet();
}

void ClearLastWaveCondition::Reflect(engine::Fields<ClearLastWaveCondition>& fields) {
    fields.Base<GameplayCondition>();
    fields.Field("waveSpawner", &ClearLastWaveCondition::waveSpawner);
}

}  // namespace gloam
