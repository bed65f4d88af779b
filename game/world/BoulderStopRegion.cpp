/*
 * A boulder's entry runs one sequence: end its roll, then hide it, play the stop animation and
 * particles and close the region as the fields ask, and last shake the camera. The boulder keeps
 * its currentRegion, so a later Move could set it rolling again.
 */
#include "game/world/BoulderStopRegion.h"

#include "engine/assets/Reflection.h"
#include "game/camera/CameraShaker.h"

namespace gloam {

void BoulderStopRegion::OnEnterRegion(BoulderObstacle& boulder) {
    // Move does nothing without a region, so a boulder that has none has no roll to end.
    if (boulder.currentRegion) boulder.Stop();
    if (hideBoulder) boulder.gameObject().SetActive(false);
    if (!stopAnimationName.empty() && boulder.animator) boulder.animator->Play(stopAnimationName);
    if (engine::ParticleSystem* particles = stopParticles.Get()) particles->Play();
    // The flag says what it is named for: set, the region is spent after its first boulder.
    if (disableRegion) SetIsInteractable(false);
    if (CameraShaker* shaker = CameraShaker::Instance().Get()) shaker->Shake(shakeCSS.get());
}

void BoulderStopRegion::Reflect(engine::Fields<BoulderStopRegion>& fields) {
    fields.Base<BoulderObstacleInteractableRegion>();
    fields.Field("stopAnimationName", &BoulderStopRegion::stopAnimationName);
    fields.Field("shakeCSS", &BoulderStopRegion::shakeCSS);
    fields.Field("stopParticles", &BoulderStopRegion::stopParticles);
    fields.Field("hideBoulder", &BoulderStopRegion::hideBoulder);
    fields.Field("disableRegion", &BoulderStopRegion::disableRegion);
}

}  // namespace gloam
