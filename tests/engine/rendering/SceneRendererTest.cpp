/*
 * Draws small scenes into pictures and checks single pixels and the renderer's statistics. The
 * helpers place shapes and a light, View and Projected tie world positions to pixels, and Draw
 * renders one view, while DrawCameras goes through the scene's own cameras. The statistics are
 * read after a draw and describe that draw. Colours are compared with wide margins, because
 * lighting changes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/DecalProjector.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "tests/support/WindowFixture.h"

namespace {

using engine::Color;
using engine::Vector3;

class SceneRendererTest : public gloam::testing::WindowFixture {
protected:
    std::shared_ptr<engine::Material> Colored(const char* name, Color color) {
        auto material = std::make_shared<engine::Material>(name);
        material->SetColor("_BaseColor", color);
        return material;
    }

    // The mesh goes into the MeshFilter and the material into the MeshRenderer; an object needs
    // both to show. The renderer is returned so that tests can put property blocks on it.
    engine::MeshRenderer& Shape(engine::PrimitiveType type, Vector3 position, std::shared_ptr<engine::Material> material) {
        engine::GameObject& object = Create("Shape");
        object.transform().SetPosition(position);
        object.AddComponent<engine::MeshFilter>().sharedMesh = engine::Mesh::Primitive(type);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    // Lit straight from the camera's side, so colours come out close to their own.
    void FrontLight() {
        engine::GameObject& sun = Create("Sun");
        sun.transform().SetForward(Vector3(0, 0, 1));
        auto& light = sun.AddComponent<engine::Light>();
        light.ambient = Color(0.2f, 0.2f, 0.2f, 1.0f);
    }

    // The red limit lies well under 1 because shading darkens a lit surface, while the low limits
    // on green and blue still rule out grey and white.
    static bool IsRed(Color c) { return c.r > 0.6f && c.g < 0.2f && c.b < 0.2f; }
    // The margin of 0.02 is about 5 steps of an 8-bit channel, enough for rounding but not for a
    // faint shape.
    static bool IsBackground(Color c, const engine::RenderView& view) {
        return std::abs(c.r - view.background.r) < 0.02f && std::abs(c.g - view.background.g) < 0.02f &&
               std::abs(c.b - view.background.b) < 0.02f;
    }
};

TEST_F(SceneRendererTest, RedBoxShowsRedAtItsProjectedPixelAndBackgroundElsewhere) {
    FrontLight();
    // The box stands off the centre, so a picture mirrored from left to right would show
    // background at the projected pixel.
    Vector3 at(1.5f, 0.5f, 8.0f);
    Shape(engine::PrimitiveType::Box, at, Colored("Red", Color::red()));
    engine::RenderView view = View({0, 1, -2}, {0, 0, 8});

    engine::Picture picture = Draw(view);
    engine::Vector2 pixel = Projected(view, at);
    // The column is checked first, so that Pixel is not asked for a place outside the picture.
    ASSERT_GT(pixel.x, 0);
    ASSERT_LT(pixel.x, kWidth);
    EXPECT_TRUE(IsRed(Pixel(picture, static_cast<int>(pixel.x), static_cast<int>(pixel.y))));
    EXPECT_TRUE(IsBackground(Pixel(picture, 5, 5), view));
    EXPECT_TRUE(IsBackground(Pixel(picture, kWidth - 5, kHeight - 5), view));
    EXPECT_EQ(renderer().stats().renderersDrawn, 1);
}

TEST_F(SceneRendererTest, PropertyBlockTintShowsWhileItLastsAndDissolveFadesOut) {
    FrontLight();
    auto& box = Shape(engine::PrimitiveType::Box, {0, 0, 5}, Colored("Red", Color::red()));
    engine::RenderView view = View({0, 0, 0}, {0, 0, 5});
    const int centreX = kWidth / 2, centreY = kHeight / 2;

    engine::MaterialPropertyBlock tint;
    tint.SetColor("_BaseColor", Color::blue());
    // The tint itself has no red, so the red checked below can only come from this emission.
    tint.SetColor("_EmissionColor", Color(0.5f, 0.5f, 0.5f, 1));
    box.SetPropertyBlock(tint);
    Color tinted = Pixel(Draw(view), centreX, centreY);
    EXPECT_GT(tinted.b, 0.8f);
    EXPECT_GT(tinted.r, 0.3f);  // the emission lifts every channel

    // Setting an empty block drops the earlier overrides, and the material's own red returns.
    box.SetPropertyBlock(engine::MaterialPropertyBlock());
    EXPECT_TRUE(IsRed(Pixel(Draw(view), centreX, centreY)));

    engine::MaterialPropertyBlock dissolved;
    // At 1 the box is dissolved completely and the background shows through.
    dissolved.SetFloat("_Dissolve", 1.0f);
    box.SetPropertyBlock(dissolved);
    EXPECT_TRUE(IsBackground(Pixel(Draw(view), centreX, centreY), view));
}

TEST_F(SceneRendererTest, RenderersOfOneMeshAndMaterialShareOneDrawCall) {
    FrontLight();
    auto red = Colored("Red", Color::red());
    auto green = Colored("Green", Color::green());
    // Even numbers become green and odd ones red, three of each, in a row from x = -3 to x = 2.
    for (int i = 0; i < 6; ++i) {
        auto& box = Shape(engine::PrimitiveType::Box, {static_cast<float>(i) - 3.0f, 0, 10}, i % 2 ? red : green);
        engine::MaterialPropertyBlock block;
        // Each box gets another emission, which shows that differing property blocks do not split
        // a draw call.
        block.SetColor("_EmissionColor", Color(0.1f * i, 0, 0, 1));
        box.SetPropertyBlock(block);
    }
    Shape(engine::PrimitiveType::Sphere, {0, 2, 10}, red);
    Shape(engine::PrimitiveType::Sphere, {0, 2, -10}, red);  // behind the camera

    Draw(View({0, 0, 0}, {0, 0, 10}));
    const engine::RenderStats& stats = renderer().stats();
    // The pairs are green boxes, red boxes and red spheres. Of the eight shapes, the sphere behind
    // the camera is culled and seven are drawn.
    EXPECT_EQ(stats.meshMaterialPairs, 3);
    EXPECT_EQ(stats.drawCalls, 3);
    EXPECT_EQ(stats.renderersDrawn, 7);
    EXPECT_EQ(stats.renderersCulled, 1);
}

TEST_F(SceneRendererTest, CamerasDrawTheirLayersAndOverlaysKeepThePictureUnderThem) {
    FrontLight();
    Shape(engine::PrimitiveType::Box, {0, 0, 0}, Colored("Red", Color::red()));
    auto& marker = Shape(engine::PrimitiveType::Box, {0, 0, -3}, Colored("Green", Color::green()));
    marker.transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    marker.gameObject().SetLayer(5);

    engine::GameObject& eye = Create("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({0, 0, -5});
    auto& main = eye.AddComponent<engine::Camera>();
    // The mask holds one bit per layer: 1 << 5 is the bit of layer 5, taken out here and the only
    // one set for the overlay.
    main.cullingMask = engine::LayerMask::Everything() & ~(1 << 5);
    engine::GameObject& overlayEye = Create("Overlay Camera");
    overlayEye.transform().SetPosition({0, 0, -5});
    auto& overlay = overlayEye.AddComponent<engine::Camera>();
    overlay.renderType = engine::CameraRenderType::Overlay;
    overlay.cullingMask = 1 << 5;

    // Until the overlay joins the stack it adds nothing, so the marker in front of the box stays
    // unseen.
    engine::Picture alone = DrawCameras();
    EXPECT_TRUE(IsRed(Pixel(alone, kWidth / 2, kHeight / 2))) << "the main camera leaves out layer 5";
    main.cameraStack.emplace_back(&overlay);
    engine::Picture stacked = DrawCameras();
    Color centre = Pixel(stacked, kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.g, 0.6f);
    EXPECT_LT(centre.r, 0.2f);
    // This pixel lies beside the marker but still on the box. Seen from z = -5, the marker's front
    // reaches 0.1 / 1.9, about 0.05, to the side and the box's front 0.5 / 4.5, about 0.11.
    EXPECT_TRUE(IsRed(Pixel(stacked, kWidth / 2 + 17, kHeight / 2))) << "the overlay keeps the picture around it";
}

TEST_F(SceneRendererTest, LinesDrawAsRibbonsInTheirColours) {
    auto& line = Create("Beam").AddComponent<engine::LineRenderer>();
    line.SetPositions({{-3, 0, 6}, {3, 0, 6}});
    // The scene has no light, so the strong green expected below is the line's own colour,
    // unshaded.
    line.startWidth = line.endWidth = 0.5f;
    line.startColor = line.endColor = Color::green();

    Color centre = Pixel(Draw(View({0, 0, 0}, {0, 0, 6})), kWidth / 2, kHeight / 2);
    EXPECT_GT(centre.g, 0.9f);
    EXPECT_LT(centre.r, 0.1f);
    EXPECT_EQ(renderer().stats().lines, 1);
}

TEST_F(SceneRendererTest, ParticlesDrawAsQuadsFacingTheCameraInOneCall) {
    auto& system = Create("Glow").AddComponent<engine::ParticleSystem>();
    system.transform().SetPosition({0, 0, 6});
    // With no radius and no speed, the particles stay at the system's position, so the middle of
    // the picture is sure to be covered.
    system.shapeRadius = 0.0f;
    system.startSpeed = engine::MinMaxCurve(0.0f);
    system.startSize = engine::MinMaxCurve(1.5f);
    system.startLifetime = engine::MinMaxCurve(10.0f);
    system.startColor = Color::yellow();
    system.emissionRate = 120.0f;
    StepFrames(5);
    ASSERT_FALSE(system.particles().empty());

    // Seen from the front and from the side, the quads turn to the camera and cover the middle of the picture.
    for (Vector3 eye : {Vector3(0, 0, 0), Vector3(6, 0, 6)}) {
        Color centre = Pixel(Draw(View(eye, {0, 0, 6})), kWidth / 2, kHeight / 2);
        EXPECT_GT(centre.r, 0.8f) << eye.x;
        EXPECT_GT(centre.g, 0.8f) << eye.x;
        EXPECT_LT(centre.b, 0.2f) << eye.x;
        // All living particles are counted, yet they take a single draw call.
        EXPECT_EQ(renderer().stats().particles, static_cast<int>(system.particles().size()));
        EXPECT_EQ(renderer().stats().drawCalls, 1);
    }
}

// Seen from above and in front: the decal lies on the ground where it was placed, over the ground's colour but
// behind what stands in front of it; a new material shows at once.
TEST_F(SceneRendererTest, ADecalShowsOnTheGroundUnderWhatStandsBeforeItAndTakesASwappedMaterial) {
    FrontLight();
    Shape(engine::PrimitiveType::Plane, {0, 0, 6}, Colored("Grass", Color::green()));
    engine::GameObject& mark = Create("Mark");
    mark.transform().SetPosition({0, 0, 6});
    auto& decal = mark.AddComponent<engine::DecalProjector>();
    // The decal reaches 1.5 to each side, so the point at x = 2.5 probed below is clear of it but
    // still on the plane, which reaches 5.
    decal.size = {3, 3};
    auto red = std::make_shared<engine::Material>("Red");
    // The decal takes its colour from "_Color", not from the "_BaseColor" that Colored sets, so
    // its materials are made by hand.
    red->SetColor("_Color", Color::red());
    decal.SetSharedMaterial(red);
    engine::RenderView view = View({0, 4, 0}, {0, 0, 6});

    engine::Picture picture = Draw(view);
    const engine::Vector2 centre = Projected(view, {0, 0, 6});
    const engine::Vector2 beside = Projected(view, {2.5f, 0, 6});
    Color shown = Pixel(picture, static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(shown.r, 0.9f);
    EXPECT_LT(shown.g, 0.1f);
    const Color ground = Pixel(picture, static_cast<int>(beside.x), static_cast<int>(beside.y));
    EXPECT_GT(ground.g, 0.1f) << "the ground beside it, lit only by the ambient light";
    EXPECT_LT(ground.r, 0.05f);
    EXPECT_EQ(renderer().stats().decals, 1);

    auto yellow = std::make_shared<engine::Material>("Yellow");
    yellow->SetColor("_Color", Color::yellow());
    // The same view is drawn again with no frame step between, so the new material has to count
    // from the very next draw.
    decal.SetSharedMaterial(yellow);
    shown = Pixel(Draw(view), static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(shown.g, 0.9f);
    EXPECT_GT(shown.r, 0.9f);

    // The sight line from (0, 4, 0) to the decal at (0, 0, 6) passes (0, 1, 4.5), which is the
    // middle of the box's front face.
    Shape(engine::PrimitiveType::Box, {0, 1, 5}, Colored("Blue", Color::blue()));
    shown = Pixel(Draw(view), static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_GT(shown.b, 0.5f) << "a box between the camera and the decal hides it";
    EXPECT_LT(shown.g, 0.5f);
}

// Drawn as a long thin box, the particles show at the box's ends where quads of their size would not reach.
TEST_F(SceneRendererTest, ParticlesOfAMeshRendererDrawAsThatMeshTurnedLikeTheirSystem) {
    FrontLight();
    auto& system = Create("Ghosts").AddComponent<engine::ParticleSystem>();
    system.transform().SetPosition({0, 0, 6});
    system.shapeRadius = 0.0f;
    system.startSpeed = engine::MinMaxCurve(0.0f);
    system.startSize = engine::MinMaxCurve(1.0f);
    system.startLifetime = engine::MinMaxCurve(10.0f);
    system.startColor = Color::red();
    system.emissionRate = 60.0f;
    // One particle is enough: a single bar makes the pixels checked below easy to foresee.
    system.maxParticles = 1;
    auto& drawer = system.gameObject().AddComponent<engine::ParticleSystemRenderer>();
    // A mesh of its own is needed, because Mesh::Primitive hands out the one box that all users
    // share, and stretching that would change it for them too.
    auto bar = std::make_shared<engine::Mesh>();
    bar->SetPrimitive(engine::PrimitiveType::Box);
    std::vector<Vector3> stretched = bar->vertices();
    // The box runs from -0.5 to 0.5 along x, so the bar runs from -3 to 3.
    for (Vector3& v : stretched) v.x *= 6.0f;
    bar->SetGeometry(stretched, bar->triangles());
    drawer.renderMode = engine::ParticleSystemRenderer::RenderMode::Mesh;
    drawer.SetMeshes({bar});
    StepFrames(3);
    ASSERT_EQ(system.particles().size(), 1u);

    const engine::RenderView view = View({0, 0, 0}, {0, 0, 6});
    // This pixel is a sixth of the picture's width from the centre, beyond a particle of size 1
    // but within the bar.
    const int aside = kWidth / 2 + kWidth / 6;
    EXPECT_TRUE(IsRed(Pixel(Draw(view), aside, kHeight / 2))) << "the bar reaches sideways";
    EXPECT_EQ(renderer().stats().particles, 1);

    // No frame is stepped after the turn, so the living particle must follow its system's rotation
    // at the draw itself.
    system.transform().SetRotation(engine::Quaternion::Euler(0, 0, 90));
    EXPECT_TRUE(IsBackground(Pixel(Draw(view), aside, kHeight / 2), view)) << "turned upright with its system";
    // The upright bar now covers a pixel a sixth of the height from the centre, which shows that
    // it was turned and has not vanished.
    EXPECT_TRUE(IsRed(Pixel(Draw(view), kWidth / 2, kHeight / 2 - kHeight / 6)));
}

}  // namespace
