/*
 * Loads the test arena from the content folder and walks its hero by touch, once with the
 * simulated touchscreen and once with SDL finger events. The constructor loads the arena and finds
 * the hero, so a case starts with a level that has already run two frames. The SDL case loads the
 * arena a second time and repeats the same drag with simulated touches, expecting the hero to end
 * up in the same place.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/assets/SceneLoader.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touchscreen.h"
#include "engine/platform/DeviceFeed.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "game/camera/CameraMovement.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserRangedAttack.h"
#include "game/input/GameJoystick.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"
#include "game/input/PlayerInputHandler.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

// The shipped hero prefab, camera rig and touch joystick in the shipped test arena.
class ShippedArenaInputTest : public SceneFixture {
protected:
    ShippedArenaInputTest() : SceneFixture(1234, GLOAM_SOURCE_DIR "/content") {
        // The fixed step and the processor are set up before the arena loads, so its first two
        // frames already run with them.
        engine::Time::SetFixedDeltaTime(kFrame);
        JoystickBounceCorrectionProcessor::Initialize();
        LoadArena();
    }

    void LoadArena() {
        LoadScene(3, "HeroArena", [](engine::Scene& scene) { engine::SceneLoader::BuildFromFile(scene, "scenes/test/HeroArena"); });
        StepFrames(2);
        // Looked up again on each load, because a pointer from an earlier arena would refer to a
        // hero of the replaced scene.
        hero = engine::FindObjectOfType<PlayerCharacter>();
    }

    void TearDown() override {
        // An error in the log fails the case even when its own expectations hold.
        for (const std::string& line : log.Messages(engine::LogLevel::Error)) ADD_FAILURE() << "logged: " << line;
    }

    // Member initialisers run before the constructor's body, so the touchscreen is registered by
    // the time the arena loads.
    engine::Touchscreen& touchscreen = app().GetService<engine::InputSystem>().AddDevice<engine::Touchscreen>();
    PlayerCharacter* hero = nullptr;
};

TEST_F(ShippedArenaInputTest, TheTouchJoystickWalksTheShippedHeroAndTheRigFollows) {
    ASSERT_NE(hero, nullptr);
    auto* touch = dynamic_cast<PlayerInputHandler*>(hero->ActiveInputHandler());
    ASSERT_NE(touch, nullptr);
    ASSERT_NE(touch->joystick(), nullptr);
    EXPECT_TRUE(touch->joystick()->CompareTag("Joystick"));
    auto* rig = engine::FindObjectOfType<CameraMovement>();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(engine::Camera::main()->cameraStack.size(), 1u);
    engine::Vector3 rigStart = rig->transform().position();
    // A standing hero shoots at its focus, and targets pushed back by the shots would keep moving the framing.
    hero->attackManager->GetActiveRanged()->disarmed = true;

    touchscreen.BeginTouch(1, {300, 300});
    StepSeconds(0.2f);
    touchscreen.MoveTouch(1, {300, 420});  // up on the stick: away from the camera, +z
    StepSeconds(1.0f);
    EXPECT_GT(touch->LastMoveInputVector().z, 0.9f);
    EXPECT_GT(hero->transform().position().z, 1.0f);
    touchscreen.EndTouch(1);
    // Two seconds without input let the rig settle. It must have left its starting place by more
    // than 0.2 and still end within 0.05 of its focus, which rules out both a rig that stays put
    // and one that lags.
    StepSeconds(2.0f);
    EXPECT_GT(engine::Vector3::Distance(rig->transform().position(), rigStart), 0.2f);
    EXPECT_LT(engine::Vector3::Distance(rig->transform().position(), rig->focusPosition()), 0.05f);
}

// The window's device layer in touch play: SDL's finger events walk the hero as the simulated touches do.
TEST_F(ShippedArenaInputTest, SdlFingersWalkTheHeroAsSimulatedTouchesDo) {
    engine::DeviceFeed feed(app().GetService<engine::InputSystem>());
    feed.SetScreenSize(engine::Screen::width(), engine::Screen::height());
    feed.SetTouchPlay(true);
    // Takes pixels with y counted upward and turns them into SDL's 0 to 1 range with y counted
    // downward. On a screen 1000 pixels high, y 300 becomes 0.7 and y 420 becomes 0.58.
    auto finger = [&](Uint32 type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = 41;
        event.tfinger.x = x / static_cast<float>(engine::Screen::width());
        event.tfinger.y = 1.0f - y / static_cast<float>(engine::Screen::height());
        feed.BeginFrame();
        feed.Handle(event);
    };
    ASSERT_NE(hero, nullptr);
    finger(SDL_FINGERDOWN, 300, 300);
    StepSeconds(0.2f);
    finger(SDL_FINGERMOTION, 300, 420);
    StepSeconds(1.0f);
    // Read while the finger is still down, 1.2 seconds after the press, which is when the second
    // run is measured too.
    engine::Vector3 fed = hero->transform().position();
    // Lifted before the reload, so no held finger carries over into the second run.
    finger(SDL_FINGERUP, 300, 420);
    StepSeconds(0.5f);
    EXPECT_GT(fed.z, 1.0f);

    LoadArena();
    ASSERT_NE(hero, nullptr);
    // The touch id differs from the finger's 41 on purpose of the comparison: position and timing
    // match, and the id must not matter.
    touchscreen.BeginTouch(7, {300, 300});
    StepSeconds(0.2f);
    touchscreen.MoveTouch(7, {300, 420});
    StepSeconds(1.0f);
    EXPECT_LT(engine::Vector3::Distance(hero->transform().position(), fed), 0.01f);
}

}  // namespace
}  // namespace gloam::testing
