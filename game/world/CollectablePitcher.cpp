/*
 * Keeps a running pitch for each group of pickups. GetPitch raises the group's value and restarts
 * its reset timer on the shared coroutine runner; Refresh puts the value back to 1 when no further
 * pickup has cancelled it.
 */
#include "game/world/CollectablePitcher.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {

using Type = Collectable::CollectableType;

// The returned pointers lead to this object's own members, so a Group is valid only while the
// pitcher lives. The disappearing variant of a kind shares its group.
std::optional<CollectablePitcher::Group> CollectablePitcher::GroupOf(Type type) {
    switch (type) {
        case Type::Hp:
        case Type::HpDisappearing: return Group{&heartPitch, &heartRefresh_};
        case Type::Coin:
        case Type::CoinDisappearing: return Group{&coinPitch, &coinRefresh_};
        case Type::Energy:
        case Type::EnergyDisappearing: return Group{&otherPitch, &otherRefresh_};
        default: return std::nullopt;
    }
}

float CollectablePitcher::GetPitch(Type type) {
    std::optional<Group> group = GroupOf(type);
    if (!group) return 1.0f;
    *group->pitch += pitchStep;
    CoroutineRunner& runner = *CoroutineRunner::Instance();
    // Cancels the timer of the previous pickup, which would otherwise reset the pitch in the
    // middle of a streak.
    runner.StopCoroutineHandle(*group->refresh);
    *group->refresh = runner.StartRoutine(Refresh(engine::Ref<CollectablePitcher>(*this), type));
    // Only the result is clamped, not the stored value. With the defaults the first pickup gives
    // 1.06, the thirteenth 1.78, and from the fourteenth on (1.84 stored) it stays at 1.8.
    return std::clamp(*group->pitch, pitchClamp.x, pitchClamp.y);
}

// Runs on the coroutine runner, so the pitcher may be gone after the wait. It therefore carries a
// reference and the kind, and looks the group up again instead of holding raw pointers.
engine::Routine CollectablePitcher::Refresh(engine::Ref<CollectablePitcher> pitcher, Type type) {
    co_await engine::WaitForSeconds{kRefreshSeconds};
    CollectablePitcher* live = pitcher.Get();
    if (live == nullptr) co_return;
    std::optional<Group> group = live->GroupOf(type);
    if (group) *group->pitch = 1.0f;
}

void CollectablePitcher::Reflect(engine::Fields<CollectablePitcher>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("coinPitch", &CollectablePitcher::coinPitch);
    fields.Field("heartPitch", &CollectablePitcher::heartPitch);
    fields.Field("otherPitch", &CollectablePitcher::otherPitch);
    fields.Field("pitchStep", &CollectablePitcher::pitchStep);
    fields.Field("pitchClamp", &CollectablePitcher::pitchClamp);
}

}  // namespace gloam
