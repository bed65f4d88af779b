/*
 * One static count is shared by all these regions, so the ability hears of an exit only when the
 * last overlapping region is left.
 */
#include "game/world/AntiGaleForceRegion.h"

#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "game/hero/GaleForce.h"

namespace gloam {

void AntiGaleForceRegion::Start() {
    PlayerCharacterInteractableRegion::Start();
    if (auto* renderer = GetComponent<engine::MeshRenderer>()) engine::Object::Destroy(*renderer);
    if (auto* filter = GetComponent<engine::MeshFilter>()) engine::Object::Destroy(*filter);
    overlappingCount_ = 0;
}

void AntiGaleForceRegion::OnEnterRegion(PlayerCharacter& hero) {
    ++overlappingCount_;
    if (GaleForce* gale = hero.GetAbility<GaleForce>()) gale->OnEnterAntiGaleForceRegion();
}

void AntiGaleForceRegion::OnExitRegion(PlayerCharacter& hero) {
    --overlappingCount_;
    GaleForce* gale = hero.GetAbility<GaleForce>();
    // Walking from one region into an overlapping second gives 1, 2, then 1 on leaving the first:
    // the ability is not told until 0.
    if (gale != nullptr && overlappingCount_ <= 0) gale->OnExitAntiGaleForceRegion();
    if (overlappingCount_ < 0) overlappingCount_ = 0;
}

}  // namespace gloam
