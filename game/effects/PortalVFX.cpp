/*
 * Opens and closes a portal around one delayed switch-off. Hide starts the closing visuals and
 * keeps the handle of the pending call; Show uses that handle to cancel it before opening again.
 */
#include "game/effects/PortalVFX.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/QualitySettings.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {
constexpr float kCloseSeconds = 2.0f;
}  // namespace

void PortalVFX::Show() {
    // Without this, a Hide at 10.0 s followed by a Show at 11.0 s would still switch the reopened
    // portal off at 12.0 s.
    if (closing_.IsRunning()) CoroutineRunner::Instance()->StopCoroutineHandle(closing_);
    gameObject().SetActive(true);
    if (engine::Animator* clips = animator.Get()) clips->Play("Spawn");
    engine::ParticleSystem* swirl = particles.Get();
    if (swirl != nullptr && engine::QualitySettings::VisualEffectsOn()) swirl->Play();
}

void PortalVFX::Hide() {
    if (engine::Animator* clips = animator.Get()) clips->Play("Despawn");
    // Only emission ends, so particles already in the air live on until the object is switched
    // off.
    if (engine::ParticleSystem* swirl = particles.Get()) swirl->Stop(true, engine::ParticleSystem::StopBehavior::StopEmitting);
    engine::Ref<engine::GameObject> portal(&gameObject());
    closing_ = UtilityFunctions::DelayedCall(
        [portal] {
            if (engine::GameObject* shown = portal.Get()) shown->SetActive(false);
        },
        kCloseSeconds);
}

void PortalVFX::Reflect(engine::Fields<PortalVFX>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("animator", &PortalVFX::animator);
    fields.Field("particles", &PortalVFX::particles);
}

}  // namespace gloam
