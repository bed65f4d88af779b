/*
 * Checks how renderers combine shared materials, their own copies and property blocks, and how
 * line positions are bounded. A property block overrides values for one renderer only. Asking for
 * the renderer's own material replaces the shared one on that renderer with a copy, which leaves
 * other users of the shared material as they were.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Shader;

class RenderingTest : public gloam::testing::SceneFixture {
protected:
    std::shared_ptr<Material> MakeMaterial() {
        auto material = std::make_shared<Material>("Skin");
        material->SetColor("_BaseColor", Color::white());
        material->SetColor("_EmissionColor", Color::black());
        return material;
    }
};

TEST_F(RenderingTest, PropertyBlocksTintOneRendererWithoutTouchingTheSharedMaterial) {
    auto shared = MakeMaterial();
    auto& a = Create("A").AddComponent<engine::MeshRenderer>();
    auto& b = Create("B").AddComponent<engine::SkinnedMeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    const int baseColor = Shader::PropertyToID("_BaseColor");

    engine::MaterialPropertyBlock block;
    // The block is read before it is changed and set back, so overrides the renderer already has
    // would be kept.
    a.GetPropertyBlock(block);
    block.SetColor(baseColor, Color::red());
    a.SetPropertyBlock(block);

    EXPECT_EQ(a.ShownColor(baseColor), Color::red());
    EXPECT_EQ(b.ShownColor(baseColor), Color::white());
    EXPECT_EQ(shared->GetColor(baseColor), Color::white());
    // The tint must not have made a copy: the renderer still points at the shared material itself.
    EXPECT_EQ(a.sharedMaterial(), shared.get());
}

TEST_F(RenderingTest, OwnMaterialIsACopyMadeOnceAndUsedFromThenOn) {
    auto shared = MakeMaterial();
    shared->SetFloat("_Dissolve", 0);
    auto& renderer = Create().AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(shared);

    // The first call makes the copy; later calls return the same pointer, and sharedMaterial()
    // then returns it as well.
    Material* own = renderer.material();
    own->SetFloat("_Dissolve", 0.5f);
    EXPECT_EQ(renderer.material(), own);
    EXPECT_EQ(renderer.sharedMaterial(), own);
    EXPECT_FLOAT_EQ(renderer.ShownFloat(Shader::PropertyToID("_Dissolve")), 0.5f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_Dissolve"), 0.0f);
    EXPECT_TRUE(own->HasProperty("_Dissolve"));
    EXPECT_FALSE(own->HasProperty("_TintColor"));
    // Reading a colour the material does not have gives zero in all four channels and does not
    // throw.
    EXPECT_EQ(own->GetColor("_TintColor"), Color(0, 0, 0, 0));
}

TEST_F(RenderingTest, LinePositionsAreCheckedByIndex) {
    auto& line = Create().AddComponent<engine::LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(1, {1, 2, 3});
    EXPECT_EQ(line.GetPosition(1), engine::Vector3(1, 2, 3));
    // With two positions the valid indices are 0 and 1, so 2 is the first one refused.
    EXPECT_THROW(line.SetPosition(2, {}), std::out_of_range);
    EXPECT_THROW(line.SetPositionCount(-1), std::invalid_argument);
    line.SetEnabled(false);
    EXPECT_FALSE(line.isActiveAndEnabled());
}

}  // namespace
