#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/PlayerCharacter.h"
#include "game/world/TimelineController.h"

namespace gloam {

// A cutscene that plays when the hero walks into the player region on the same object, and can stop when
// the hero leaves it or retire the region once it fired.
class CollisionTriggerTimelineController final : public TimelineController {
public:
    bool stopOnExit = false;
    bool disableColliderAfterTrigger = false;

    void Start() override;

    static void Reflect(engine::Fields<CollisionTriggerTimelineController>& fields);

private:
    void OnHeroEntered(PlayerCharacter& hero);
    void OnHeroLeft(PlayerCharacter& hero);
};

}  // namespace gloam
