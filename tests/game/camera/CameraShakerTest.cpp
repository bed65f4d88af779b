/*
 * Tests the shaker that moves a transform by random offsets for a style's duration and then sets
 * it down again. Most tests put the shaker on a plain object at local (5, 0, 0), start a style and
 * compare the local position during and after it. A style shakes either around the transform's own
 * place or around local zero, which decides where it ends, while Stop goes back to the stored
 * default. The prefab test checks that the drawn view shakes while the main camera's transform
 * keeps still.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/RenderView.h"
#include "game/Game.h"
#include "game/camera/CameraShaker.h"
#include "game/foundation/ShakeCSS.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Vector3;
using gloam::CameraShaker;
using gloam::ShakeCSS;

// No delays, so the shake starts at once. The last flag picks the centre: the transform's own
// local position when true, local zero when false.
std::shared_ptr<ShakeCSS> Style(float duration, float magnitude, bool useLocalTransformValues = false) {
    auto css = std::make_shared<ShakeCSS>();
    css->duration = duration;
    css->delay = 0;
    css->delayBeforeAnimation = 0;
    // The same limit on each axis, so the longest possible offset is the magnitude times the
    // square root of 3. That is the 1.7321 in the checks below.
    css->magnitude = {magnitude, magnitude, magnitude};
    css->useLocalTransformValues = useLocalTransformValues;
    return css;
}

class CameraShakerTest : public gloam::testing::SceneFixture {
protected:
    // Away from zero, so that resting at its own place and resting at local zero can be told
    // apart.
    CameraShakerTest() { camera.transform().SetLocalPosition({5, 0, 0}); }

    CameraShaker& AddShaker() {
        CameraShaker& shaker = camera.AddComponent<CameraShaker>();
        // Lets the shaker pick its transform and store the default position before a test uses
        // them.
        StepFrames(1);
        return shaker;
    }
    Vector3 Local() const { return camera.transform().localPosition(); }
    float Offset(Vector3 rest) const { return (Local() - rest).magnitude(); }

    // Member initialisers run before the constructor's body, so the object exists when its
    // position is set there.
    engine::GameObject& camera = Create("Main Camera");
};

TEST_F(CameraShakerTest, ShakesAroundItsRestAndComesBackWhenTheStyleSaysSo) {
    CameraShaker& shaker = AddShaker();
    EXPECT_EQ(shaker.selfTransform.Get(), &camera.transform());
    EXPECT_EQ(shaker.defaultLocalPosition, Vector3(5, 0, 0));

    auto css = Style(0.5f, 0.2f, true);
    shaker.Shake(css.get());
    StepFrames(20);
    EXPECT_TRUE(shaker.isShaking());
    EXPECT_GT(Offset({5, 0, 0}), 0.0f);
    // The bound is 0.2 on each of three axes, about 0.346 in length.
    EXPECT_LE(Offset({5, 0, 0}), 0.2f * 1.7321f);
    // The 20 frames above took about 0.33 s, so this goes past the 0.5 s end.
    StepSeconds(0.5f);
    EXPECT_FALSE(shaker.isShaking());
    EXPECT_EQ(Local(), Vector3(5, 0, 0));
}

TEST_F(CameraShakerTest, AShakeAroundLocalZeroEndsThereAndStopPutsItBackAtRest) {
    CameraShaker& shaker = AddShaker();
    auto css = Style(0.25f, 0.1f);
    shaker.Shake(css.get());
    StepFrames(5);
    EXPECT_LE(Local().magnitude(), 0.1f * 1.7321f) << "around local zero, not its own place";
    StepSeconds(0.3f);
    // A shake around zero does not remember where the transform stood, so it stays at zero until
    // Stop restores the default.
    EXPECT_EQ(Local(), Vector3::zero());
    shaker.Stop();
    EXPECT_EQ(Local(), Vector3(5, 0, 0)) << "stop while idle only resets the position";
}

TEST_F(CameraShakerTest, ANewShakeReplacesTheRunningOne) {
    CameraShaker& shaker = AddShaker();
    auto wide = Style(5.0f, 3.0f, true);
    auto narrow = Style(0.2f, 0.01f, true);
    shaker.Shake(wide.get());
    StepFrames(10);
    shaker.Shake(narrow.get());
    // Read after the second call, so the checks hold for whatever place the new shake starts from.
    const Vector3 rest = Local();
    StepFrames(3);
    EXPECT_LE(Offset(rest), 0.01f * 1.7321f) << "only the new style moves it";
    StepSeconds(0.25f);
    EXPECT_FALSE(shaker.isShaking());
    EXPECT_EQ(Local(), rest);
    // The first shake would have lasted 5 s, so any frames it still had would show up here.
    StepSeconds(1.0f);
    EXPECT_EQ(Local(), rest) << "the first shake's remaining frames never run";
}

TEST_F(CameraShakerTest, StopEndsTheShakeAtOnce) {
    CameraShaker& shaker = AddShaker();
    auto css = Style(2.0f, 1.0f);
    shaker.Shake(css.get());
    StepFrames(30);
    shaker.Stop();
    EXPECT_FALSE(shaker.isShaking());
    EXPECT_EQ(Local(), Vector3(5, 0, 0));
    // Stop must also cancel the frames to come, not just reset the position once.
    StepFrames(10);
    EXPECT_EQ(Local(), Vector3(5, 0, 0));
}

TEST_F(CameraShakerTest, AnEditorSetTransformRestsAtLocalZero) {
    auto& rig = Create("Rig");
    auto& lens = engine::GameObject::Create("Lens", rig.transform());
    lens.transform().SetLocalPosition({0, 2, 0});
    CameraShaker& shaker = rig.AddComponent<CameraShaker>();
    // Set before the first frame, so the shaker finds a transform already chosen and does not take
    // its own.
    shaker.selfTransform = &lens.transform();
    StepFrames(1);

    auto css = Style(1.0f, 0.5f, true);
    shaker.Shake(css.get());
    StepFrames(10);
    EXPECT_EQ(rig.transform().localPosition(), Vector3::zero()) << "the set transform shakes, not the shaker's own";
    EXPECT_NE(lens.transform().localPosition(), Vector3(0, 2, 0));
    shaker.Stop();
    // The default position is not read from a transform set this way, so Stop puts it at local
    // zero and not back at (0, 2, 0).
    EXPECT_EQ(lens.transform().localPosition(), Vector3::zero());
}

TEST_F(CameraShakerTest, ANoneStyleDoesNothing) {
    CameraShaker& shaker = AddShaker();
    auto css = Style(1.0f, 1.0f);
    shaker.Shake(css.get());
    StepFrames(5);
    // A null style is ignored without an error and does not count as a stop.
    shaker.Shake(nullptr);
    EXPECT_TRUE(shaker.isShaking()) << "the running shake goes on";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(CameraShakerTest, WithoutVisualEffectsNothingShakes) {
    CameraShaker& shaker = AddShaker();
    // Switched off before the call, so the shake must never begin.
    app().GetService<engine::QualitySettings>().SetVisualEffectsAllowed(false);
    auto css = Style(1.0f, 1.0f, true);
    shaker.Shake(css.get());
    StepFrames(10);
    EXPECT_FALSE(shaker.isShaking());
    EXPECT_EQ(Local(), Vector3(5, 0, 0));
}

class ShippedCameraRigTest : public gloam::testing::SceneFixture {
protected:
    // Loads the real content folder and registers the game's types before the test body
    // instantiates the prefab.
    ShippedCameraRigTest() : SceneFixture(Options(1234, GLOAM_SOURCE_DIR "/content")) { gloam::RegisterGame(app()); }
};

// The shipped rig shakes only the pose its cameras draw from: the main camera the game reads for aiming and the
// controls stays where the rig puts it.
TEST_F(ShippedCameraRigTest, ShakesThePictureButNotTheCameraTheGameReads) {
    LoadScene(1, "Level", [this](engine::Scene&) {
        engine::Instantiate(app().GetService<engine::AssetDatabase>().LoadPrefab("prefabs/CameraRig"));
    });
    StepFrames(1);
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    // World position, so movement of a parent would be noticed as well.
    const Vector3 rest = main->transform().position();
    auto css = Style(1.0f, 0.5f);
    CameraShaker::Instance()->Shake(css.get());
    // Keeps the largest distance seen, since a single random offset may be close to zero.
    float drawnAway = 0.0f;
    for (int frame = 0; frame < 20; ++frame) {
        StepFrames(1);
        EXPECT_EQ(main->transform().position(), rest);
        // The view is built from the camera's draw pose, which may differ from the camera's own
        // transform.
        drawnAway = std::max(drawnAway, (engine::RenderView::FromCamera(*main).position - rest).magnitude());
    }
    EXPECT_GT(drawnAway, 0.0f) << "the picture shakes";
    // Each camera must draw from the shaken transform; one left out would stay still while the
    // others move.
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        EXPECT_EQ(camera->drawFrom.Get(), CameraShaker::Instance()->selfTransform.Get()) << camera->gameObject().name;
    }
}

TEST_F(CameraShakerTest, TheShakeEndsWithItsScene) {
    LoadScene(1, "Level", [](engine::Scene&) {
        auto& camera = engine::GameObject::Create("Main Camera");
        camera.AddComponent<CameraShaker>();
    });
    StepFrames(1);
    auto css = Style(5.0f, 1.0f);
    CameraShaker::Instance()->Shake(css.get());
    // Only a few frames of the 5 s shake run, so it is still active when the scene changes.
    StepFrames(5);
    LoadScene(2, "Next", [](engine::Scene&) {});
    // Gives leftover shake frames time to run; touching the destroyed camera would show up as a
    // logged error.
    StepSeconds(1.0f);
    EXPECT_FALSE(CameraShaker::Instance());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
