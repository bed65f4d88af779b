#pragma once

#include <optional>

#include "engine/assets/Fields.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/foundation/MonoSingleton.h"
#include "game/world/Collectable.h"

namespace gloam {

// Raises the pitch of the collect sound while the hero collects pickups of one group (hearts, coins, the
// rest) in quick succession; each group falls back to 1 on its own 2.5 s after its last pickup.
class CollectablePitcher final : public MonoSingleton<CollectablePitcher> {
public:
    static constexpr float kRefreshSeconds = 2.5f;

    float coinPitch = 1.0f;
    float heartPitch = 1.0f;
    float otherPitch = 1.0f;
    float pitchStep = 0.06f;
    engine::Vector2 pitchClamp{0.5f, 1.8f};

    // The pitch for this pickup's sound; every call climbs its group. 1 for None or an unknown kind.
    float GetPitch(Collectable::CollectableType type);

    static void Reflect(engine::Fields<CollectablePitcher>& fields);

private:
    struct Group {
        float* pitch;
        engine::RoutineHandle* refresh;
    };
    // None for a kind without a group.
    std::optional<Group> GroupOf(Collectable::CollectableType type);
    static engine::Routine Refresh(engine::Ref<CollectablePitcher> pitcher, Collectable::CollectableType type);

    engine::RoutineHandle coinRefresh_;
    engine::RoutineHandle heartRefresh_;
    engine::RoutineHandle otherRefresh_;
};

}  // namespace gloam
