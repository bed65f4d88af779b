/*
 * Checks how a camera maps between world, viewport and screen, and how the main camera is chosen.
 * MakeCamera places a tagged camera in a fresh scene object, and the tests compare its answers
 * with numbers worked out by hand for a 1920 by 1080 screen. The same mapping is reached by
 * several routes, through points, rays, matrices and the RenderView used for drawing, and these
 * must agree except where a picture is deliberately drawn from another pose. Changes to
 * resolution, tags and activity are made mid-test, and the camera is asked again without a frame
 * in between; only destroyed objects need a step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderView.h"
#include "engine/rendering/Screen.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Camera;
using engine::Quaternion;
using engine::Screen;
using engine::Vector3;

// Half of a 60 degree vertical field of view: at distance d the top edge of the picture lies d *
// kTan30 above the centre.
constexpr float kTan30 = 0.57735027f;

// The tolerance applies to each component by itself. Checks in pixels pass a wider one than checks
// in world units.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public gloam::testing::SceneFixture {
protected:
    // Without a rotation the camera looks along +Z, so one placed at z = -10 has the origin
    // straight ahead at depth 10.
    Camera& MakeCamera(Vector3 position, Quaternion rotation = Quaternion::identity()) {
        auto& object = Create("Main Camera");
        object.tag = "MainCamera";
        object.transform().SetPositionAndRotation(position, rotation);
        return object.AddComponent<Camera>();
    }
};

TEST_F(CameraTest, HeadlessScreenIsFullHdAndSetsTheAspect) {
    Camera& camera = MakeCamera({0, 0, -10});
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_FLOAT_EQ(camera.aspect(), 1920.0f / 1080.0f);

    Screen::SetResolution(800, 800);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    // Sizes below 1 are raised to 1, which keeps the aspect a valid 1 / 1 rather than a division
    // by zero.
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);

    // A set aspect holds until ResetAspect, after which it follows the screen again.
    camera.SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
}

// A camera 10 units behind the origin: the frustum edges at the origin lie at 10 tan 30° up and across.
TEST_F(CameraTest, WorldPointsLandOnTheScreenWhereThePerspectiveSaysAndComeBack) {
    Camera& camera = MakeCamera({0, 0, -10});
    const float aspect = 1920.0f / 1080.0f;
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // The z of a screen point is its depth along the view, so world z 0 gives 10 and world z 10
    // gives 20. The way back needs that depth, since a pixel alone fits a whole line of points.
    const Case cases[] = {
        {{0, 0, 0}, {960, 540, 10}},
        {{0, 10 * kTan30, 0}, {960, 1080, 10}},
        {{-10 * kTan30 * aspect, -10 * kTan30, 0}, {0, 0, 10}},
        {{10 * kTan30 * aspect, 0, 10}, {1920 - 480, 540, 20}},  // twice as far: halfway to the edge
    };
    for (const Case& c : cases) {
        ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, 0.05f);
        ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, 1e-3f);
    }
    // 480 / 1920 and 270 / 1080 are both 0.25; the depth passes through unchanged.
    ExpectNear(camera.ScreenToViewportPoint({480, 270, 3}), {0.25f, 0.25f, 3});
    ExpectNear(camera.ViewportToScreenPoint({0.25f, 0.25f, 3}), {480, 270, 3});
}

TEST_F(CameraTest, MatricesAgreeWithTheScreenMapping) {
    // The camera is moved, pitched and turned so that a wrong axis sign or rotation order cannot
    // cancel out.
    Camera& camera = MakeCamera({3, 12, -8}, Quaternion::Euler(50, 30, 0));
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 200.0f;
    const Vector3 points[] = {{0, 0, 0}, {4, 1, 2}, {-3, 2, 5}};
    for (Vector3 world : points) {
        Vector3 viewport = camera.WorldToViewportPoint(world);
        Vector3 eye = camera.worldToCameraMatrix().MultiplyPoint3x4(world);
        EXPECT_NEAR(-eye.z, viewport.z, 1e-3f) << "eye space looks down -Z";
        // MultiplyPoint includes the perspective divide and yields -1 to 1 across the picture; (n
        // + 1) / 2 turns that into the viewport's 0 to 1.
        Vector3 ndc = camera.projectionMatrix().MultiplyPoint(eye);
        EXPECT_NEAR((ndc.x + 1) * 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR((ndc.y + 1) * 0.5f, viewport.y, 1e-4f);
    }
    Vector3 nearPoint = camera.transform().position() + camera.transform().forward() * 0.5f;
    Vector3 farPoint = camera.transform().position() + camera.transform().forward() * 200.0f;
    Vector3 eyeNear = camera.worldToCameraMatrix().MultiplyPoint3x4(nearPoint);
    Vector3 eyeFar = camera.worldToCameraMatrix().MultiplyPoint3x4(farPoint);
    // Depth runs from -1 on the near plane to 1 on the far plane, the OpenGL convention.
    EXPECT_NEAR(camera.projectionMatrix().MultiplyPoint(eyeNear).z, -1.0f, 1e-4f);
    EXPECT_NEAR(camera.projectionMatrix().MultiplyPoint(eyeFar).z, 1.0f, 1e-3f);
}

TEST_F(CameraTest, ScreenRaysStartOnTheNearPlaneAndFollowTheCameraYaw) {
    Camera& camera = MakeCamera({0, 0, 0}, Quaternion::Euler(0, 90, 0));  // facing +X
    engine::Ray centre = camera.ScreenPointToRay(engine::Vector2(960, 540));
    ExpectNear(centre.direction, {1, 0, 0});
    // The ray starts at the near plane's default distance of 0.3, not at the camera itself.
    ExpectNear(centre.origin, {0.3f, 0, 0});

    engine::Ray top = camera.ScreenPointToRay(engine::Vector2(960, 1080));
    ExpectNear(top.direction, Vector3(1, kTan30, 0).normalized());
    // A point anywhere along the ray must land on the pixel the ray came from. Its depth equals
    // its x because the camera sits at the origin facing +X.
    ExpectNear(camera.WorldToScreenPoint(top.GetPoint(7.0f)), {960, 1080, top.GetPoint(7.0f).x}, 0.05f);
}

// A shake moves the pose the picture is drawn from; what the game reads of the camera stays where it is.
TEST_F(CameraTest, APictureDrawnFromAnotherPoseLeavesTheScreenMappingOnTheCamera) {
    Camera& camera = MakeCamera({0, 0, -10});
    auto& lens = engine::GameObject::Create("Lens", camera.transform());
    // Taken before drawFrom is set, so it is the plain camera view that both later comparisons
    // need.
    const engine::Matrix4x4 rest = engine::RenderView::FromCamera(camera).view;
    camera.drawFrom = &lens.transform();
    EXPECT_EQ(engine::RenderView::FromCamera(camera).view.values, rest.values) << "a lens at rest draws the same picture";

    lens.transform().SetLocalPosition({0.5f, 0, 0});
    const engine::RenderView drawn = engine::RenderView::FromCamera(camera);
    ExpectNear(drawn.position, {0.5f, 0, -10});
    ExpectNear(drawn.view.MultiplyPoint(Vector3(0.5f, 0, 0)), {0, 0, -10});
    // The ray still starts at x 0 and z = -10 + 0.3 = -9.7, so it ignores the lens's shift of 0.5.
    ExpectNear(camera.ScreenPointToRay(engine::Vector2(960, 540)).origin, {0, 0, -9.7f});
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {960, 540, 10});
    EXPECT_EQ(camera.worldToCameraMatrix().values, rest.values);
}

TEST_F(CameraTest, ViewportRectSplitsTheScreen) {
    Camera& camera = MakeCamera({0, 0, -10});
    // 0.5 + 0.8 passes the right edge, so the width is cut to 0.5, or 960 pixels. The picture's
    // centre is then at 960 + 480 = 1440.
    camera.SetRect({0.5f, 0.0f, 0.8f, 1.0f});  // clamped to the right half
    EXPECT_FLOAT_EQ(camera.pixelWidth(), 960.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 960.0f / 1080.0f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {1440, 540, 10}, 0.05f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainAndOverlaysStackOnIt) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& main = MakeCamera({0, 0, 0});
    auto& overlayObject = Create("UICamera");
    Camera& overlay = overlayObject.AddComponent<Camera>();
    overlay.renderType = engine::CameraRenderType::Overlay;
    // The mask has one bit for each layer, so this camera draws layer 5 alone.
    overlay.cullingMask = 1 << 5;
    main.cameraStack.push_back(&overlay);

    EXPECT_EQ(Camera::main(), &main);
    EXPECT_TRUE(overlay.DrawsLayer(5));
    EXPECT_FALSE(overlay.DrawsLayer(0));
    EXPECT_TRUE(main.DrawsLayer(31));
    EXPECT_EQ(Camera::allCameras().size(), 2u);

    main.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    engine::Object::Destroy(overlayObject);
    StepFrames(1);
    // The stack keeps its entry for the destroyed overlay, but that entry now tests false, so
    // users of the stack must check entries before using them.
    EXPECT_FALSE(main.cameraStack.front());
}

// The main camera follows the tag, the objects' activity and the hierarchy order as they change at run time.
TEST_F(CameraTest, MainFollowsTagsActivityAndHierarchyOrder) {
    Camera& first = MakeCamera({0, 0, 0});
    Camera& second = MakeCamera({0, 0, 1});
    EXPECT_EQ(Camera::main(), &first) << "the first in hierarchy order";
    first.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &second);
    first.gameObject().SetActive(true);
    first.gameObject().tag = "Untagged";
    EXPECT_EQ(Camera::main(), &second) << "a tag changed at run time counts";
    // As a child, second comes after first in hierarchy order. Disabling only first's camera
    // component below leaves its object active, and with it the child.
    second.gameObject().transform().SetParent(&first.transform(), false);
    first.gameObject().tag = "MainCamera";
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second) << "a disabled camera is passed over";
    // The object's first camera is still disabled, and the enabled spare behind it does not take
    // its place, even once second is destroyed.
    auto& spare = first.gameObject().AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &second) << "only an object's first camera counts";
    EXPECT_TRUE(spare.isActiveAndEnabled());
    engine::Object::Destroy(second.gameObject());
    StepFrames(1);
    EXPECT_EQ(Camera::main(), nullptr) << "a destroyed camera is gone";
}

}  // namespace
