/*
 * Runs the camera code against real level scenes instead of a hand-built rig. Each test loads a
 * scene through Load, which finds the hero and the rig, then moves the hero or presses the screen
 * and steps time until the camera has reacted. The checks read the rig's target look, its current
 * parameters and its pivot. TearDown fails a test that logged an error along the way, so a scene
 * that loads with complaints does not pass quietly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/SceneLoader.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touchscreen.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/rendering/Camera.h"
#include "game/camera/CameraCopyPaster.h"
#include "game/camera/CameraMovement.h"
#include "game/camera/CameraOnRailsController.h"
#include "game/camera/SkillshotCameraZoom.h"
#include "game/hero/PlayerCharacter.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"
#include "game/progression/PlayerState.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

using engine::Vector3;

// Shipped scenes with the shipped hero and camera rig, the hero walked by warping its agent.
class ShippedCameraTest : public SceneFixture {
protected:
    ShippedCameraTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {
        engine::Time::SetFixedDeltaTime(kFrame);
        JoystickBounceCorrectionProcessor::Initialize();
    }

    // The path is captured by value, so the builder owns its copy whenever the scene system runs
    // it. The two frames let the new objects start before they are searched for. A failed ASSERT
    // here leaves Load only, not the calling test.
    void Load(const std::string& path) {
        LoadScene(3, path, [path](engine::Scene& scene) { engine::SceneLoader::BuildFromFile(scene, path); });
        StepFrames(2);
        hero = engine::FindObjectOfType<PlayerCharacter>();
        rig = engine::FindObjectOfType<CameraMovement>();
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(rig, nullptr);
    }

    // Warping skips the ground in between, so tests approach a boundary in two calls, one short of
    // it and one past it. The three frames give the scene time to notice each position.
    void WalkTo(Vector3 to) {
        hero->agent->Warp(to);
        StepFrames(3);
    }

    void TearDown() override {
        for (const std::string& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << "logged: " << line;
    }

    PlayerCharacter* hero = nullptr;
    CameraMovement* rig = nullptr;
};

TEST_F(ShippedCameraTest, TheFirstDemoLevelsOpeningStretchRunsTheCameraOnRails) {
    Load("scenes/levels/DemoLevel1");
    auto* rails = engine::FindObjectOfType<CameraOnRailsController>();
    ASSERT_NE(rails, nullptr);
    EXPECT_FALSE(rails->isRailing());
    WalkTo({0, 0, 3});
    WalkTo({0, 0, 7});
    ASSERT_TRUE(rails->isRailing());
    StepSeconds(2.0f);
    EXPECT_LT(rig->pivot->position().x, -1.0f) << "the camera swings out to the side";
    WalkTo({0, 0, 11});
    WalkTo({0, 0, 14});
    EXPECT_FALSE(rails->isRailing());
    StepSeconds(4.0f);
    // Being off the rails is not enough: four seconds later the pivot must be back at the height
    // the current look asks for.
    EXPECT_NEAR(rig->pivot->localPosition().y, rig->currentParameters().height, 0.1f);
}

TEST_F(ShippedCameraTest, TheSecondDemoLevelsArenaCutsToAWiderLook) {
    Load("scenes/levels/DemoLevel2");
    ASSERT_TRUE(rig->targetParameters());
    // The name is kept as a string so the comparison does not depend on what the rig targets
    // later.
    const std::string before = rig->targetParameters()->name();
    WalkTo({0, 0, 44});
    WalkTo({0, 0, 46});
    ASSERT_TRUE(rig->targetParameters());
    EXPECT_NE(rig->targetParameters()->name(), before);
    StepSeconds(1.5f);
    // The exact match needs the blend to have ended within 1.5 seconds.
    EXPECT_FLOAT_EQ(rig->currentParameters().height, 27.0f);
}

TEST_F(ShippedCameraTest, TheShippedRigsOverlayCameraCopiesTheLensAndTheBombSkillShotZoomsOut) {
    Load("scenes/test/HeroArena");
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->cameraStack.size(), 1u);
    engine::Camera* overlay = main->cameraStack.front().Get();
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(overlay->GetComponent<CameraCopyPaster>(), nullptr);
    main->fieldOfView = 48.0f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(overlay->fieldOfView, 48.0f);

    auto* zoom = hero->GetComponent<SkillshotCameraZoom>();
    ASSERT_NE(zoom, nullptr);
    PlayerState::Instance()->SetActiveAttackIds({0, 0, 0, 3});  // the bomb skill shot
    StepFrames(2);
    ASSERT_TRUE(zoom->isActive);
    auto& touchscreen = app().GetService<engine::InputSystem>().AddDevice<engine::Touchscreen>();
    touchscreen.BeginTouch(1, {300, 300});
    StepSeconds(0.5f);
    // These compare pointers, so the rig must target the very object the zoom holds, not a look
    // with equal values.
    EXPECT_EQ(rig->targetParameters(), zoom->zoomOutParameters);
    touchscreen.EndTouch(1);
    StepSeconds(2.0f);
    EXPECT_EQ(rig->targetParameters(), zoom->tempCamParams);
}

}  // namespace
}  // namespace gloam::testing
