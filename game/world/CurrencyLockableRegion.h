#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/progression/PurchaseRegion.h"
#include "game/world/PlayerCharacterInteractableRegion.h"

namespace gloam {

// A hero region that opens for the hero who walks in: the base of chests and orbs. With a purchase region
// beside it the price is paid first; without one it opens at the hero's first entry.
class CurrencyLockableRegion : public PlayerCharacterInteractableRegion {
public:
    // The purchase region of its own object, taken when the component is created; may be none.
    engine::Ref<PurchaseRegion> constraint;

    void Awake() override;

    static void Reflect(engine::Fields<CurrencyLockableRegion>& fields);

protected:
    void OnEnterRegion(PlayerCharacter& hero) override;
    virtual void OnUnlockedByCurrency(PlayerCharacter& hero);
};

}  // namespace gloam
