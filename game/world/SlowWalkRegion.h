#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/combat/StatModifier.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// While the hero is inside at least one such region it walks with the slow-walk animation at a changed speed,
// optionally disarmed and with its targeting paused. Overlapping regions apply the settings of the one entered
// first and undo with those of the one left last.
class SlowWalkRegion final : public PlayerCharacterInteractableRegion {
public:
    static constexpr const char* ModifierName = "SlowRegion";

    // Added to the speed's percentage sum as authored: 0.5 makes the hero half again as fast, −0.5 halves it.
    float speedMultiplier = 0.5f;
    bool disarmCharacter = true;
    bool disableTargeting = true;

    // How many slow-walk regions the hero is inside; regions of an unloaded scene no longer count.
    static int SlowRegionsOccupied();

    void Start() override;

    static void Reflect(engine::Fields<SlowWalkRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    void OnExitRegion(PlayerCharacter& hero) override;

private:
    std::shared_ptr<StatModifier> speedModifier_;
    // One entry per entry of the hero; the references of a scene that was left read as gone.
    static inline std::vector<engine::Ref<SlowWalkRegion>> occupied_;
};

}  // namespace gloam
