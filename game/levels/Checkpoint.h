#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/AssetPath.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// A trigger region that, on the hero's first entry, saves the run and marks itself reached. A reached
// checkpoint (also one restored from a save) can no longer be entered.
class Checkpoint final : public PlayerCharacterInteractableRegion {
public:
    // Shown by the level progress bar.
    AssetPath<engine::Sprite> icon;
    // The checkpoint's place along the level.
    int orderInLevel = 0;
    bool isActivated = false;
    // Where the hero appears when the level restarts here.
    engine::Ref<engine::Transform> portalLocation;

    // Interactable exactly when not reached.
    void Initialize();

    void Start() override;

    static void Reflect(engine::Fields<Checkpoint>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
};

}  // namespace gloam
