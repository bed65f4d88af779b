/*
 * Adds up a texture offset over time and writes it to the renderer's material.
 */
#include "game/effects/UVAnimator.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"

namespace gloam {

void UVAnimator::Update() {
    if (!isPlaying) return;
    // Advances before the renderer is checked, so the offset keeps growing while there is no
    // renderer to show it.
    currentUV += speed * engine::Time::deltaTime();
    engine::Renderer* renderer = rend.Get();
    if (renderer == nullptr) return;
    if (engine::Material* material = renderer->material()) material->SetTextureOffset(textureName, currentUV);
}

void UVAnimator::Reflect(engine::Fields<UVAnimator>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("isPlaying", &UVAnimator::isPlaying);
    fields.Field("textureName", &UVAnimator::textureName);
    fields.Field("speed", &UVAnimator::speed);
    fields.Field("rend", &UVAnimator::rend);
    // Registered as a field, so scrolling can begin from a stored offset.
    fields.Field("currentUV", &UVAnimator::currentUV);
}

}  // namespace gloam
