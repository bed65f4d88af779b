#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/EventManager.h"
#include "game/levels/GameplayCondition.h"

namespace gloam {

// Met when no live enemy or boss is left in the scene and no spawner has more to release.
class ClearAllEnemiesCondition final : public GameplayCondition {
public:
    void Check() override;
    void TargetEventTriggered(const EventParam& param) override;
    std::string_view GetTargetEventName() const override { return EventManager::CharacterDeath; }

    static void Reflect(engine::Fields<ClearAllEnemiesCondition>& fields);

};

}  // namespace gloam
