#pragma once

#include "engine/assets/Fields.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// A hero region that opens for the hero who walks in: the base of chests and orbs. Without a price to pay
// first it opens at the hero's first entry.
class CurrencyLockableRegion : public PlayerCharacterInteractableRegion {
public:
    static void Reflect(engine::Fields<CurrencyLockableRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    virtual void OnUnlockedByCurrency(PlayerCharacter& hero);
};

}  // namespace gloam
