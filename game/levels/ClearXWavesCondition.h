#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventManager.h"
#include "game/levels/GameplayCondition.h"

namespace gloam {

// Met once a number of waves were cleared, by any wave spawner or only by the listed ones; it goes on
// reporting on every further cleared wave until its watcher stops it.
class ClearXWavesCondition final : public GameplayCondition {
public:
    int wavesToClear = 5;
    bool useSpecificWaveControllersOnly = false;
    std::vector<engine::Ref<engine::GameObject>> targetWaveControllers;

    void Check() override;
    void TargetEventTriggered(const EventParam& param) override;
    std::string_view GetTargetEventName() const override { return EventManager::WaveCleared; }

    static void Reflect(engine::Fields<ClearXWavesCondition>& fields);

private:
    bool Counts(const engine::GameObject* spawner) const;

    int _waveCounter = 0;
};

}  // namespace gloam
