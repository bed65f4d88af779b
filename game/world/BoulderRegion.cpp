/*
 * Start hides the boulder, and the hero's entry closes the region and starts Launch. That routine
 * gives the boulder its region, shows it, waits out the optional start animation and then calls
 * Move. Without a path or a boulder the entry does nothing and the region stays open.
 */
#include "game/world/BoulderRegion.h"

#include "engine/assets/Reflection.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {

void BoulderRegion::Start() {
    PlayerCharacterInteractableRegion::Start();
    if (BoulderObstacle* rock = boulder.Get()) rock->gameObject().SetActive(false);
}

void BoulderRegion::OnEnterRegion(PlayerCharacter&) {
    if (!path || !boulder) return;
    SetIsInteractable(false);
    CoroutineRunner::Instance()->StartRoutine(Launch(engine::Ref<BoulderRegion>(*this), boulder));
}

engine::Routine BoulderRegion::Launch(engine::Ref<BoulderRegion> self, engine::Ref<BoulderObstacle> boulderRef) {
    BoulderObstacle* rock = boulderRef.Get();
    BoulderRegion* region = self.Get();
    if (rock == nullptr || region == nullptr) co_return;
    // This has to precede Move, which refuses to roll without a region and takes the path and
    // rotationSmooth from it.
    rock->currentRegion = *region;
    rock->gameObject().SetActive(true);
    if (!region->startAnimationName.empty() && rock->animator) {
        rock->animator->Play(region->startAnimationName);
        // The state is read a frame after Play, so that it describes the start clip and not the
        // one before.
        co_await engine::NextFrame{};
        rock = boulderRef.Get();
        if (rock == nullptr) co_return;
        float length = rock->animator ? rock->animator->GetCurrentAnimatorStateInfo(0).length : 0.0f;
        co_await engine::WaitForSeconds{length};
        // Only the boulder is looked up again after the waits; the region is not used past the
        // first one.
        rock = boulderRef.Get();
        if (rock == nullptr) co_return;
    }
    rock->Move();
}

void BoulderRegion::Reflect(engine::Fields<BoulderRegion>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("startAnimationName", &BoulderRegion::startAnimationName);
    fields.Field("boulder", &BoulderRegion::boulder);
    fields.Field("path", &BoulderRegion::path);
    fields.Field("rotationSmooth", &BoulderRegion::rotationSmooth);
}

}  // namespace gloam
