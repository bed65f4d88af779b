#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/world/PlayerCharacterInteractableRegion.h"
#include "game/world/TimelineController.h"

namespace gloam {

// A player region that plays its cutscene on the first tap while the hero stands inside: the tap runs the
// cutscene instead of an alternate attack. It fires once.
class TimelineOnTapRegion final : public PlayerCharacterInteractableRegion {
public:
    engine::Ref<TimelineController> timelineController;
    // The hero inside, or none.
    engine::Ref<PlayerCharacter> playerCharacter;

    static void Reflect(engine::Fields<TimelineOnTapRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    void OnExitRegion(PlayerCharacter& hero) override;

private:
    void SetTapCommand(PlayerCharacter* hero, std::function<void()> command);
    void OnTap();
};

}  // namespace gloam
