/*
 * Declares a condition bound to a single spawner, which can be judged both by event and from the
 * spawner's present state.
 */
#pragma once

#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventManager.h"
#include "game/levels/GameplayCondition.h"
#include "game/levels/WaveSpawn.h"

namespace gloam {

// Met when its wave spawner has cleared its last wave.
class ClearLastWaveCondition final : public GameplayCondition {
public:
    engine::Ref<WaveSpawn> waveSpawner;

    // Catches a last wave that was cleared before tracking began.
    void Check() override;
    void TargetEventTriggered(const EventParam& param) override;
    std::string_view GetTargetEventName() const override { return EventManager::OnLastWaveCleared; }

    static void Reflect(engine::Fields<ClearLastWaveCondition>& fields);
};

}  // namespace gloam
