/*
 * Draws a small scene through a scene target at different scales and sample counts, and judges the
 * result by pixels captured after it is presented. SetUp builds the box and the target;
 * DrawThrough then begins the target, renders, presents and captures, in that order. The target
 * lives on between draws, so its getters describe the latest draw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/SceneTarget.h"
#include "tests/support/WindowFixture.h"

namespace {

using engine::Color;
using engine::Vector3;

// A white box turned 30 degrees before a dark background, drawn through a scene target.
class SceneTargetTest : public gloam::testing::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip raised in the base's SetUp only returns from that function, so this one has to
        // stop by itself before it builds the scene.
        if (IsSkipped()) return;
        engine::GameObject& object = Create("Box");
        object.transform().SetPosition({0, 0, 5});
        object.transform().SetRotation(engine::Quaternion::Euler({0, 0, 30}));
        object.AddComponent<engine::MeshFilter>().sharedMesh = engine::Mesh::Primitive(engine::PrimitiveType::Box);
        auto material = std::make_shared<engine::Material>("White");
        material->SetColor("_BaseColor", Color::white());
        // No light is set up here, so the white emission lets the box reach the green above 0.9
        // that the tests expect.
        material->SetColor("_EmissionColor", Color::white());
        object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        target = std::make_unique<engine::SceneTarget>();
    }
    void TearDown() override {
        // Members are destroyed only after TearDown, so the target is released here, ahead of what
        // the base takes down.
        target.reset();
        WindowFixture::TearDown();
    }

    engine::Picture DrawThrough(float scale, int samples) {
        target->Begin(kWidth, kHeight, scale, samples);
        // Read after Begin, which has just been given the scale for this draw.
        renderer().SetViewportScale(target->viewportScale());
        renderer().Render(View({0, 0, 0}, {0, 0, 5}));
        target->Present();
        return Capture();
    }
    // Grey levels of a picture row across the box's slanted edge, rounded to tenths.
    static std::set<int> Greys(const engine::Picture& picture) {
        std::set<int> greys;
        // Only the middle half of the rows is read. A green of 0.94 becomes 9, so the set counts
        // distinct levels, not pixels.
        for (int y = kHeight / 4; y < 3 * kHeight / 4; ++y) {
            for (int x = 0; x < kWidth; ++x) greys.insert(static_cast<int>(std::lround(Pixel(picture, x, y).g * 10)));
        }
        return greys;
    }

    std::unique_ptr<engine::SceneTarget> target;
};

TEST_F(SceneTargetTest, AHalfScaleDrawsAQuarterOfThePixelsAndStillFillsTheWindow) {
    engine::Picture full = DrawThrough(1.0f, 0);
    EXPECT_EQ(target->width(), kWidth);
    engine::Picture half = DrawThrough(0.5f, 0);
    EXPECT_EQ(target->width(), kWidth / 2);
    EXPECT_EQ(target->height(), kHeight / 2);
    EXPECT_FLOAT_EQ(target->viewportScale(), 0.5f);
    // The box stands at the middle and the background at the corners in both pictures.
    for (const engine::Picture* picture : {&full, &half}) {
        EXPECT_GT(Pixel(*picture, kWidth / 2, kHeight / 2).g, 0.9f);
        EXPECT_LT(Pixel(*picture, 2, 2).g, 0.2f);
        EXPECT_LT(Pixel(*picture, kWidth - 3, kHeight - 3).g, 0.2f);
    }
}

TEST_F(SceneTargetTest, SamplesSmoothTheEdgesThatWithoutThemStep) {
    std::set<int> stepped = Greys(DrawThrough(1.0f, 0));
    EXPECT_EQ(target->samples(), 0);
    std::set<int> smoothed = Greys(DrawThrough(1.0f, 4));
    if (target->samples() == 0) GTEST_SKIP() << "the driver offers no multisampling";
    EXPECT_LE(stepped.size(), 3u) << "the box's grey and the background's, nothing between";
    // With two stepped levels, at least five are needed here, that is three blended ones.
    EXPECT_GT(smoothed.size(), stepped.size() + 2) << "the edge pixels blend the two";
}

}  // namespace
