#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/routines/RoutineHandle.h"

namespace gloam {

// A fighter's look: its renderers grouped by material, with colours tweened through per-renderer property
// blocks (so a tint never copies a material) and a switch between opaque and transparent materials.
class CharacterModel : public engine::Behaviour {
public:
    enum class MaterialMode { OPAQUE = 0, TRANSPARENT = 1 };

    // The renderers that share one material, and the colours last written to them.
    class MaterialRendererGroup {
    public:
        std::string name;
        engine::Color defaultBaseColor = engine::Color::white();
        engine::Color defaultEmissionColor = engine::Color::black();
        engine::Color currentBaseColor = engine::Color::white();
        engine::Color currentEmissionColor = engine::Color::black();
        std::shared_ptr<engine::Material> opaqueMaterial;
        // May be none: the group then stays opaque and is never faded.
        std::shared_ptr<engine::Material> transparentMaterial;
        std::vector<engine::Ref<engine::Renderer>> renderers;

        void SetLerpColors(engine::Color startBase, engine::Color startEmission, engine::Color toBase,
                           engine::Color toEmission);
        // t is clamped to [0, 1]; renderers that were destroyed are skipped.
        void LerpColors(float t);
        void ToTransparentMat();
        void ToOpaqueMat();

        static void Reflect(engine::Fields<MaterialRendererGroup>& fields);

    private:
        void SetSharedMaterial(const std::shared_ptr<engine::Material>& material);

        engine::Color startBaseColor = engine::Color::white();
        engine::Color startEmissionColor = engine::Color::black();
        engine::Color toBaseColor = engine::Color::white();
        engine::Color toEmissionColor = engine::Color::black();
    };

    static int BaseColorId();
    static int EmissionColorId();
    // The one block every model reads a renderer's overrides into, changes and writes back.
    static engine::MaterialPropertyBlock& SharedPropertyBlock();

    std::vector<MaterialRendererGroup> materialRendererGroups;

    MaterialMode materialMode() const { return materialMode_; }
    // A group without the material of the mode keeps its current materials.
    void SetMaterialMode(MaterialMode mode);

    // Builds the groups from the mesh and skinned-mesh renderers among the children, one per shared
    // material, with the material's own colours as defaults. An authoring step: the groups are stored.
    void CacheRenderers();

    // Stops the running colour tween where it is.
    void StopColorTween();
    // Replaces the running colour tween: every group blends from its start to its target colours over
    // `duration` seconds of scaled time after `delay`, along `ease` (linear without one).
    void ColorSwitchTween(float duration, float delay, std::optional<engine::AnimationCurve> ease);

    static void Reflect(engine::Fields<CharacterModel>& fields);

private:
    engine::Routine ColorSwitchRoutine(float duration, float delay, engine::AnimationCurve ease);
    void LerpAllGroups(float t);

    engine::RoutineHandle colorRoutine_;
    MaterialMode materialMode_ = MaterialMode::OPAQUE;
};

inline engine::EnumDescription<CharacterModel::MaterialMode> ReflectEnum(CharacterModel::MaterialMode) {
    return {"MaterialMode",
            {{"OPAQUE", CharacterModel::MaterialMode::OPAQUE},
             {"TRANSPARENT", CharacterModel::MaterialMode::TRANSPARENT}}};
}

}  // namespace gloam
