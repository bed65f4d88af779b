#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/camera/CameraOnRailsController.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// One end of a rails stretch: tells its controller when the hero enters or leaves.
class CameraOnRailsRegion final : public PlayerCharacterInteractableRegion {
public:
    CameraOnRailsController::EntryMode entryMode = CameraOnRailsController::EntryMode::NONE;
    // Set by the controller before the first frame.
    engine::Ref<CameraOnRailsController> controller;

    static void Reflect(engine::Fields<CameraOnRailsRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    void OnExitRegion(PlayerCharacter& hero) override;
};

}  // namespace gloam
