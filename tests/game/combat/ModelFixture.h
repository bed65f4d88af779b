/*
 * Builds a model of three renderers on two materials for tests of tints and fades, with helpers to
 * make materials and compare colours. The body and the head share the skin while the weapon has
 * its own steel, so a test can tell what happens to a group from what happens to a single
 * renderer. Materials are assigned before CacheRenderers, which sorts the renderers into groups by
 * material.
 */
#pragma once

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "game/combat/CharacterModel.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {

// Compares channel by channel, and a difference equal to the tolerance still passes. To leave
// alpha out of the comparison, a caller passes the actual alpha as the expected one.
inline ::testing::AssertionResult ColorNear(engine::Color actual, engine::Color expected, float tolerance = 1e-4f) {
    auto far = [tolerance](float a, float b) { return std::abs(a - b) > tolerance; };
    if (!far(actual.r, expected.r) && !far(actual.g, expected.g) && !far(actual.b, expected.b) &&
        !far(actual.a, expected.a)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << ") is not (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", " << expected.a << ")";
}

// Returns a new material on each call, so tests can tell materials apart by pointer even when
// their colours match.
inline std::shared_ptr<engine::Material> MakeMaterial(const char* name, engine::Color base, engine::Color emission) {
    auto material = std::make_shared<engine::Material>(name);
    material->SetColor("_BaseColor", base);
    material->SetColor("_EmissionColor", emission);
    return material;
}

// A fighter whose model has a body (two renderers on one material) and a weapon (its own material).
class ModelFixture : public SceneFixture {
protected:
    ModelFixture() {
        body->SetSharedMaterial(skin);
        head->SetSharedMaterial(skin);
        weapon->SetSharedMaterial(steel);
        model.CacheRenderers();
    }

    engine::Color Shown(const engine::Renderer& renderer) const {
        return renderer.ShownColor(CharacterModel::BaseColorId());
    }

    // Declaration order matters from here on: the model object needs root, and the model and the
    // renderers need the model object.
    std::shared_ptr<engine::Material> skin = MakeMaterial("Skin", {0.8f, 0.6f, 0.4f, 1}, {0, 0, 0, 1});
    std::shared_ptr<engine::Material> steel = MakeMaterial("Steel", {0.5f, 0.5f, 0.5f, 1}, {0.1f, 0.1f, 0.1f, 1});
    engine::GameObject& root = Create("Crab");
    engine::GameObject& modelObject = engine::GameObject::Create("Model", root.transform());
    CharacterModel& model = modelObject.AddComponent<CharacterModel>();
    engine::MeshRenderer* body = &engine::GameObject::Create("Body", modelObject.transform())
                                      .AddComponent<engine::MeshRenderer>();
    engine::SkinnedMeshRenderer* head = &engine::GameObject::Create("Head", modelObject.transform())
                                             .AddComponent<engine::SkinnedMeshRenderer>();
    engine::MeshRenderer* weapon = &engine::GameObject::Create("Weapon", modelObject.transform())
                                        .AddComponent<engine::MeshRenderer>();
};

}  // namespace gloam::testing
