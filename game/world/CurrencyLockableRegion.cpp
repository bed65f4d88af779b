/*
 * Puts an optional payment between the hero's entry and the unlocking hook that derived classes
 * override.
 */
#include "game/world/CurrencyLockableRegion.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void CurrencyLockableRegion::Awake() {
    // A constraint that is already set, for example from saved data, wins over the component on
    // the object.
    if (constraint) return;
    if (auto* purchase = GetComponent<PurchaseRegion>()) constraint = *purchase;
}

void CurrencyLockableRegion::OnEnterRegion(PlayerCharacter& hero) {
    // A failed purchase ends this entry without unlocking.
    if (PurchaseRegion* price = constraint.Get(); price != nullptr && !price->TryPurchase()) return;
    OnUnlockedByCurrency(hero);
}

void CurrencyLockableRegion::OnUnlockedByCurrency(PlayerCharacter&) {}

void CurrencyLockableRegion::Reflect(engine::Fields<CurrencyLockableRegion>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("constraint", &CurrencyLockableRegion::constraint);
}

}  // namespace gloam
