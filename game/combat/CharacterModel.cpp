/*
 * Blends the colours of a model's renderers and swaps their materials, one group per shared
 * material. A caller stores start and target colours with SetLerpColors, then ColorSwitchTween
 * runs a routine that calls LerpColors on every group each frame. The current colours follow each
 * step, so a tween that is stopped or replaced leaves behind the colours on screen, from which the
 * next can start.
 */
#include "game/combat/CharacterModel.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/routines/Waits.h"

namespace gloam {

using engine::Color;

// The id is looked up on the first call and kept, which spares a search by name for each renderer
// and frame.
int CharacterModel::BaseColorId() {
    static const int id = engine::Shader::PropertyToID("_BaseColor");
    return id;
}

int CharacterModel::EmissionColorId() {
    static const int id = engine::Shader::PropertyToID("_EmissionColor");
    return id;
}

// Holds nothing of value between uses, since LerpColors refills it from each renderer first. Being
// shared and changeable, it must not be used from two threads at once.
engine::MaterialPropertyBlock& CharacterModel::SharedPropertyBlock() {
    static engine::MaterialPropertyBlock block;
    return block;
}

// Only stores the colours; nothing changes on screen until LerpColors runs.
void CharacterModel::MaterialRendererGroup::SetLerpColors(Color startBase, Color startEmission, Color toBase,
                                                          Color toEmission) {
    startBaseColor = startBase;
    startEmissionColor = startEmission;
    toBaseColor = toBase;
    toEmissionColor = toEmission;
}

void CharacterModel::MaterialRendererGroup::LerpColors(float t) {
    currentBaseColor = Color::Lerp(startBaseColor, toBaseColor, t);
    currentEmissionColor = Color::Lerp(startEmissionColor, toEmissionColor, t);
    engine::MaterialPropertyBlock& block = SharedPropertyBlock();
    for (const auto& ref : renderers) {
        engine::Renderer* renderer = ref.Get();
        if (renderer == nullptr) continue;
        // Read first, so the renderer's other overrides survive when the block is written back.
        renderer->GetPropertyBlock(block);
        block.SetColor(BaseColorId(), currentBaseColor);
        block.SetColor(EmissionColorId(), currentEmissionColor);
        renderer->SetPropertyBlock(block);
    }
}

void CharacterModel::MaterialRendererGroup::ToTransparentMat() { SetSharedMaterial(transparentMaterial); }

void CharacterModel::MaterialRendererGroup::ToOpaqueMat() { SetSharedMaterial(opaqueMaterial); }

void CharacterModel::MaterialRendererGroup::SetSharedMaterial(const std::shared_ptr<engine::Material>& material) {
    // A group with no material for the wanted mode keeps what it shows.
    if (material == nullptr) return;
    for (const auto& ref : renderers) {
        if (engine::Renderer* renderer = ref.Get()) renderer->SetSharedMaterial(material);
    }
}

void CharacterModel::SetMaterialMode(MaterialMode mode) {
    // Recorded for the whole model, even when some groups have no transparent material and stay
    // opaque.
    materialMode_ = mode;
    for (MaterialRendererGroup& group : materialRendererGroups) {
        if (mode == MaterialMode::TRANSPARENT) {
            group.ToTransparentMat();
        } else {
            group.ToOpaqueMat();
        }
    }
}

void CharacterModel::CacheRenderers() {
    // Starts from nothing, so transparent materials assigned to the old groups are lost and must
    // be assigned again after a rebuild.
    materialRendererGroups.clear();
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        // Keeps other kinds of renderer, such as those of particles, out of the groups and so out
        // of tints and fades.
        bool meshKind = dynamic_cast<engine::MeshRenderer*>(renderer) != nullptr ||
                        dynamic_cast<engine::SkinnedMeshRenderer*>(renderer) != nullptr;
        if (!meshKind) continue;
        // Only the first material decides the group. Renderers without one share a group of their
        // own, which has an empty name and keeps the default white and black.
        std::shared_ptr<engine::Material> shared =
            renderer->sharedMaterials().empty() ? nullptr : renderer->sharedMaterials().front();
        auto found = std::find_if(materialRendererGroups.begin(), materialRendererGroups.end(),
                                  [&](const MaterialRendererGroup& group) { return group.opaqueMaterial == shared; });
        if (found != materialRendererGroups.end()) {
            found->renderers.emplace_back(renderer);
            continue;
        }
        // This reference holds only until the next emplace_back, which may move the groups, so it
        // is not kept beyond this pass.
        MaterialRendererGroup& group = materialRendererGroups.emplace_back();
        group.name = shared ? shared->name() : std::string();
        group.opaqueMaterial = shared;
        if (shared) {
            group.defaultBaseColor = group.currentBaseColor = shared->GetColor(BaseColorId());
            group.defaultEmissionColor = group.currentEmissionColor = shared->GetColor(EmissionColorId());
        }
        group.renderers.emplace_back(renderer);
    }
}

// Call SetLerpColors on the groups first: fresh groups would otherwise blend from white to white
// and from black to black. The old routine is stopped before the new one starts, so two tweens
// never write to the same renderers.
void CharacterModel::ColorSwitchTween(float duration, float delay, std::optional<engine::AnimationCurve> ease) {
    StopRoutine(colorRoutine_);
    colorRoutine_ = StartRoutine(ColorSwitchRoutine(duration, delay, ease.value_or(engine::AnimationCurve::Default())));
}

void CharacterModel::StopColorTween() { StopRoutine(colorRoutine_); }

engine::Routine CharacterModel::ColorSwitchRoutine(float duration, float delay, engine::AnimationCurve ease) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    // Shows the start colours as soon as the delay is over, a frame before the blend moves.
    LerpAllGroups(0.0f);
    float counter = 0.0f;
    while (true) {
        co_await engine::NextFrame{};
        counter += engine::Time::deltaTime();
        if (counter > duration) break;
        // A zero duration with a frozen clock would divide 0 by 0: the tween is then already at its end.
        float progress = duration > 0.0f ? counter / duration : 1.0f;
        LerpAllGroups(ease.Evaluate(progress));
    }
    // Lands exactly on the targets whatever the frame times or the curve: with a duration of 0.2 s
    // and frames of 0.15 s, the only step in between is at 0.75, then the counter reaches 0.3 and
    // the loop ends.
    LerpAllGroups(1.0f);
}

void CharacterModel::LerpAllGroups(float t) {
    for (MaterialRendererGroup& group : materialRendererGroups) group.LerpColors(t);
}

// Prefabs store the groups CacheRenderers made, materials by path and renderers by their object's id.
void CharacterModel::MaterialRendererGroup::Reflect(engine::Fields<MaterialRendererGroup>& fields) {
    fields.Field("name", &MaterialRendererGroup::name);
    fields.Field("defaultBaseColor", &MaterialRendererGroup::defaultBaseColor);
    fields.Field("defaultEmissionColor", &MaterialRendererGroup::defaultEmissionColor);
    fields.Field("currentBaseColor", &MaterialRendererGroup::currentBaseColor);
    fields.Field("currentEmissionColor", &MaterialRendererGroup::currentEmissionColor);
    fields.Field("opaqueMaterial", &MaterialRendererGroup::opaqueMaterial);
    fields.Field("transparentMaterial", &MaterialRendererGroup::transparentMaterial);
    fields.Field("renderers", &MaterialRendererGroup::renderers);
}

// The running tween is not stored, and neither are the groups' start and target colours, so a
// loaded model is at rest until a new tween is set up.
void CharacterModel::Reflect(engine::Fields<CharacterModel>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("_materialMode", &CharacterModel::materialMode_);
    fields.Field("materialRendererGroups", &CharacterModel::materialRendererGroups);
}

}  // namespace gloam
