/*
 * Fades a model by running a routine that counts the duration down and turns the time left into a
 * visible share from 1 to 0. FadeOut prepares the materials and starts the routine; each frame
 * ApplyFade writes the share as dissolve or alpha, group by group.
 */
#include "game/combat/DeathFadeMaterialsVFX.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Shader.h"
#include "engine/routines/Waits.h"

namespace gloam {

namespace {
// The property id is looked up once, on first use, and kept.
int DissolveId() {
    static const int id = engine::Shader::PropertyToID("_Dissolve");
    return id;
}
}  // namespace

void DeathFadeMaterialsVFX::FadeOut(std::function<void()> onDone) {
    CharacterModel* model = Model();
    if (model == nullptr || model->materialRendererGroups.empty()) {
        if (onDone) onDone();
        return;
    }
    model->SetMaterialMode(CharacterModel::MaterialMode::TRANSPARENT);
    // A hit tint still running would write its opaque colours over the first frames of the fade.
    model->StopColorTween();
    // A repeated call replaces the running fade, so two routines never write competing values to
    // one model.
    StopRoutine(fadeRoutine_);
    fadeRoutine_ = StartRoutine(FadeRoutine(std::move(onDone)));
}

void DeathFadeMaterialsVFX::Dissolve(CharacterModel::MaterialRendererGroup& group, float pct) {
    for (const auto& ref : group.renderers) {
        engine::Renderer* renderer = ref.Get();
        if (renderer == nullptr) continue;
        if (engine::Material* own = renderer->material()) own->SetFloat(DissolveId(), pct);
    }
}

engine::Routine DeathFadeMaterialsVFX::FadeRoutine(std::function<void()> onDone) {
    float counter = duration;
    while (true) {
        // The clamp makes the last step land exactly on 0, which both shows the final state and
        // ends the loop. With a duration of 1 and frames of 0.25 the shares are 0.75, 0.5, 0.25
        // and 0.
        counter = engine::Mathf::Clamp(counter - engine::Time::deltaTime(), 0.0f, duration);
        co_await engine::NextFrame{};
        // The model may be destroyed during the wait, so it is fetched again each frame; without
        // one the loop ends early and onDone still runs.
        CharacterModel* model = Model();
        if (model == nullptr) break;
        // A zero duration is faded out at once instead of dividing 0 by 0.
        ApplyFade(*model, duration > 0.0f ? counter / duration : 0.0f);
        if (counter <= 0.0f) break;
    }
    if (onDone) onDone();
}

void DeathFadeMaterialsVFX::ApplyFade(CharacterModel& model, float visible) {
    engine::MaterialPropertyBlock& block = CharacterModel::SharedPropertyBlock();
    for (auto& group : model.materialRendererGroups) {
        const engine::Material* transparent = group.transparentMaterial.get();
        if (transparent == nullptr) continue;
        if (transparent->properties().HasFloat(DissolveId())) {
            // Dissolve runs opposite to visibility: a visible share of 0.25 is a dissolve of 0.75.
            Dissolve(group, 1.0f - visible);
            continue;
        }
        engine::Color color = transparent->GetColor(CharacterModel::BaseColorId());
        color.a = visible;
        for (const auto& ref : group.renderers) {
            engine::Renderer* renderer = ref.Get();
            if (renderer == nullptr) continue;
            // Reading the renderer's block first keeps its other overrides and clears out what the
            // shared block held from the previous renderer.
            renderer->GetPropertyBlock(block);
            block.SetColor(CharacterModel::BaseColorId(), color);
            renderer->SetPropertyBlock(block);
        }
    }
}

CharacterModel* DeathFadeMaterialsVFX::Model() {
    if (!characterModel) characterModel = GetComponentInChildren<CharacterModel>();
    return characterModel.Get();
}

void DeathFadeMaterialsVFX::Reflect(engine::Fields<DeathFadeMaterialsVFX>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("duration", &DeathFadeMaterialsVFX::duration);
    fields.Field("characterModel", &DeathFadeMaterialsVFX::characterModel);
}

}  // namespace gloam
