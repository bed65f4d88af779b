#include "game/world/CurrencyLockableRegion.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void CurrencyLockableRegion::OnEnterRegion(PlayerCharacter& hero) { OnUnlockedByCurrency(hero); }

void CurrencyLockableRegion::OnUnlockedByCurrency(PlayerCharacter&) {}

void CurrencyLockableRegion::Reflect(engine::Fields<CurrencyLockableRegion>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
}

}  // namespace gloam
