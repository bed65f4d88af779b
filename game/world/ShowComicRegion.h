#pragma once

#include <vector>

#include "engine/animation/BoundCall.h"
#include "engine/assets/Fields.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// The hero region of a comic spot: it makes the calls bound to the hero's entry and exit, such as a comic
// controller's showing and its cancel.
class ShowComicRegion final : public PlayerCharacterInteractableRegion {
public:
    std::vector<engine::BoundCall> onEnterRegion;
    std::vector<engine::BoundCall> onExitRegion;

    static void Reflect(engine::Fields<ShowComicRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    void OnExitRegion(PlayerCharacter& hero) override;
};

}  // namespace gloam
