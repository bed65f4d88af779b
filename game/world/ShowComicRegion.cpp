/*
 * Forwards the hero's entry and exit to two reflected lists of bound calls; the hero is not passed
 * on, so the calls rely on their own bindings.
 */
#include "game/world/ShowComicRegion.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ShowComicRegion::OnEnterRegion(PlayerCharacter&) { engine::InvokeAll(onEnterRegion); }

void ShowComicRegion::OnExitRegion(PlayerCharacter&) { engine::InvokeAll(onExitRegion); }

void ShowComicRegion::Reflect(engine::Fields<ShowComicRegion>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("onEnterRegion", &ShowComicRegion::onEnterRegion);
    fields.Field("onExitRegion", &ShowComicRegion::onExitRegion);
}

}  // namespace gloam
