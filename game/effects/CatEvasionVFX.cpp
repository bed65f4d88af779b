/*
 * Plays a dodge effect in two independent halves, each with its own flag, and neither when visual
 * effects are off. The model half is a coroutine on the shared CoroutineRunner that tweens the
 * character's colours to the flash and back, half of the duration each way. The ghost half is left
 * to tweens, whose completion switches each ghost off again. Awake has to come before the first
 * Play, as it hides the ghosts and works out the half duration.
 */
#include "game/effects/CatEvasionVFX.h"

#include "engine/assets/Reflection.h"
#include "engine/core/VisualRandom.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {
namespace {
constexpr const char* kTintColor = "_TintColor";
constexpr const char* kEvasionType = "EvasionType";
constexpr const char* kEvasion = "Evasion";
}  // namespace

void CatEvasionVFX::Awake() {
    for (const auto& ghost : ghostAnimators) {
        if (engine::Animator* shown = ghost.Get()) shown->gameObject().SetActive(false);
    }
    // Taken once, so a later change to duration affects the ghosts but not the model's flash.
    halfDuration_ = duration * 0.5f;
}

void CatEvasionVFX::Play() {
    if (!engine::QualitySettings::VisualEffectsOn()) return;
    if (tweenMainModel) CoroutineRunner::Instance()->StartRoutine(ModelFlash(Self(this)));
    if (tweenSideGhosts) TweenGhosts();
}

void CatEvasionVFX::TweenGhosts() {
    // Both angles are drawn once per play and shared by the ghosts. With a = 20 and b = 16 the
    // first turns to (20, 0, 16), the second to (-20, 0, -16) and the third like the first.
    const float a = engine::VisualRandom::Range(ghostRotationRange.x, ghostRotationRange.y);
    const float b = engine::VisualRandom::Range(ghostRotationRange.x, ghostRotationRange.y);
    float side = 1.0f;
    for (const auto& ghost : ghostAnimators) {
        engine::Animator* pose = ghost.Get();
        // An empty slot is passed over before the sign flips, so the ghosts that exist still
        // alternate.
        if (pose == nullptr) continue;
        engine::GameObject& object = pose->gameObject();
        object.SetActive(true);
        // Drawn for each ghost, so their poses differ although the angles are shared.
        pose->SetFloat(kEvasionType, engine::VisualRandom::Range(0.0f, 1.0f));
        pose->SetTrigger(kEvasion);
        // The last play left the ghost at its tilted end, so it is set straight before the new
        // tween.
        object.transform().SetLocalRotation(engine::Quaternion::identity());
        // The completion runs later, when the ghost may be gone, so it captures a Ref and not the
        // pointer.
        engine::Ref<engine::GameObject> shown(&object);
        engine::Tweens::LocalRotation(object.transform(), engine::Quaternion::Euler(a * side, 0.0f, b * side), duration)
            ->SetEase(ghostRotationEase)
            .OnComplete([shown] {
                if (engine::GameObject* done = shown.Get()) done->SetActive(false);
            });
        side = -side;
    }
    // One material serves the ghosts, so its alpha is tweened once, outside the loop. It is put
    // back to 0 first because the previous play ended at 1.
    if (engine::Material* material = ghostMaterial.get()) {
        engine::Color tint = material->GetColor(kTintColor);
        tint.a = 0.0f;
        material->SetColor(kTintColor, tint);
        engine::Tweens::MaterialAlpha(*material, kTintColor, 1.0f, duration)->SetEase(ghostAlphaEase);
    }
}

engine::Routine CatEvasionVFX::ModelFlash(Self self) {
    CharacterModel* model = self ? self->characterModel.Get() : nullptr;
    if (model == nullptr) co_return;
    // The materials turn transparent before the colours move, so that alpha can show.
    model->SetMaterialMode(CharacterModel::MaterialMode::TRANSPARENT);
    for (const auto& renderer : self->renderersToDisable) {
        if (engine::Renderer* hidden = renderer.Get()) hidden->SetEnabled(false);
    }
    for (auto& group : model->materialRendererGroups) {
        // Starts from the current colours and not the defaults, so a play that overlaps an earlier
        // flash carries on without a jump.
        group.SetLerpColors(group.currentBaseColor, group.currentEmissionColor, self->baseColor, self->emissionColor);
    }
    const float half = self->halfDuration_;
    model->ColorSwitchTween(half, 0.0f, self->modelAlphaEase);
    co_await engine::WaitForSeconds{half};
    // During the wait the effect may be destroyed or given another model, so the raw pointer is
    // compared with the Ref before it is used again.
    if (!self || self->characterModel.Get() != model) co_return;
    for (auto& group : model->materialRendererGroups) {
        group.SetLerpColors(group.currentBaseColor, group.currentEmissionColor, group.defaultBaseColor, group.defaultEmissionColor);
    }
    model->ColorSwitchTween(half, 0.0f, self->modelAlphaEase);
    co_await engine::WaitForSeconds{half};
    if (!self || self->characterModel.Get() != model) co_return;
    model->SetMaterialMode(CharacterModel::MaterialMode::OPAQUE);
    // The listed renderers are switched on, not returned to an earlier state, so the list should
    // hold ones that are normally shown.
    for (const auto& renderer : self->renderersToDisable) {
        engine::Renderer* hidden = renderer.Get();
        if (hidden != nullptr && !hidden->enabled()) hidden->SetEnabled(true);
    }
}

void CatEvasionVFX::Reflect(engine::Fields<CatEvasionVFX>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("duration", &CatEvasionVFX::duration);
    fields.Field("tweenMainModel", &CatEvasionVFX::tweenMainModel);
    fields.Field("modelAlphaEase", &CatEvasionVFX::modelAlphaEase);
    fields.Field("baseColor", &CatEvasionVFX::baseColor);
    fields.Field("emissionColor", &CatEvasionVFX::emissionColor);
    fields.Field("characterModel", &CatEvasionVFX::characterModel);
    fields.Field("renderersToDisable", &CatEvasionVFX::renderersToDisable);
    fields.Field("tweenSideGhosts", &CatEvasionVFX::tweenSideGhosts);
    fields.Field("ghostAlphaEase", &CatEvasionVFX::ghostAlphaEase);
    fields.Field("ghostRotationEase", &CatEvasionVFX::ghostRotationEase);
    fields.Field("ghostRotationRange", &CatEvasionVFX::ghostRotationRange);
    fields.Field("ghostMaterial", &CatEvasionVFX::ghostMaterial);
    fields.Field("ghostAnimators", &CatEvasionVFX::ghostAnimators);
}

}  // namespace gloam
