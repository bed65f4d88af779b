#pragma once

#include "engine/assets/Fields.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// While the hero is inside at least one such region its gale-force ability is muted. The volume's own mesh is
// only an authoring aid and is removed in play.
class AntiGaleForceRegion final : public PlayerCharacterInteractableRegion {
public:
    // How many anti-gale regions the hero is inside; every region's first frame sets it back to 0.
    static int overlappingCount() { return overlappingCount_; }

    void Start() override;

    static void Reflect(engine::Fields<AntiGaleForceRegion>& fields) { fields.Base<PlayerCharacterInteractableRegion>(); }

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    void OnExitRegion(PlayerCharacter& hero) override;

private:
    static inline int overlappingCount_ = 0;
};

}  // namespace gloam
