/*
 * Plays a hero built for PC play with simulated keyboard, gamepad and mouse, and checks what the
 * input handler makes of them: walking, attacks, the current control scheme and the pause screen.
 * Start comes first in each case; it builds the level, records scheme changes in a list and steps
 * two frames. A press or stick move is then set on a device and takes effect as frames are
 * stepped, so the expectations follow a step.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/input/IPauseScreenOpener.h"
#include "tests/game/input/InputHeroFixture.h"

namespace gloam::testing {
namespace {

using engine::Vector3;

std::shared_ptr<CameraParameters> Yawed(float angleY) {
    auto look = std::make_shared<CameraParameters>();
    look->angleY = angleY;
    return look;
}

// Stands in for the HUD, which opens the settings screen.
class PauseScreen final : public engine::Behaviour, public IPauseScreenOpener {
public:
    void OpenPauseScreen() override { ++opened; }
    int opened = 0;
};

class KeyboardGamepadInputTest : public InputHeroFixture {
protected:
    void Start(float cameraYaw = 0.0f) {
        BuildLevel(GameplayType::PC, Yawed(cameraYaw));
        // Subscribed before the first frames run, so a scheme change reported while the hero
        // starts up would land in the list and fail the check that it is empty.
        pc->OnControlSchemeChanged.Add([this](ControlScheme scheme) { schemes.push_back(scheme); });
        StepFrames(2);
    }

    std::vector<ControlScheme> schemes;
};

TEST_F(KeyboardGamepadInputTest, WasdIsCameraRelativeAfterTheRigPushesItsYaw) {
    Start(90.0f);
    ASSERT_EQ(hero->ActiveInputHandler(), pc);
    EXPECT_FLOAT_EQ(pc->InputAngle, 90.0f);
    keyboard.Press("w");
    StepSeconds(1.0f);
    EXPECT_NEAR(pc->LastMoveInputVector().x, 1.0f, 1e-4f);  // up is camera-forward, +x for a yaw of 90
    EXPECT_NEAR(pc->LastMoveInputVector().z, 0.0f, 1e-4f);
    EXPECT_GT(hero->transform().position().x, 2.0f);
    EXPECT_TRUE(hero->animator->GetBool("HasMovementInput"));

    keyboard.Release("w");
    keyboard.Press("d");
    StepFrames(2);
    EXPECT_NEAR(pc->LastMoveInputVector().z, -1.0f, 1e-4f);  // right of a camera looking along +x
    keyboard.Release("d");
    StepFrames(2);
    EXPECT_EQ(pc->LastMoveInputVector(), Vector3::zero());
    EXPECT_FALSE(hero->animator->GetBool("HasMovementInput"));
}

TEST_F(KeyboardGamepadInputTest, TheGamepadStickWalksAndItsButtonsAttack) {
    Start();
    gamepad.SetLeftStick({1, 0});
    StepSeconds(0.5f);
    EXPECT_GT(pc->LastMoveInputVector().x, 0.5f);
    EXPECT_NEAR(pc->LastMoveInputVector().z, 0.0f, 1e-4f);
    EXPECT_GT(hero->transform().position().x, 0.5f);
    // The stick is centred and two frames pass before the buttons, so the attacks start from a
    // hero without movement input.
    gamepad.SetLeftStick({0, 0});
    StepFrames(2);

    gamepad.Press("buttonEast");
    StepFrames(1);
    EXPECT_EQ(hero->attackManager->GetPerformingAttack(), sword);
    gamepad.Release("buttonEast");
    StepSeconds(0.5f);
    gamepad.Press("buttonWest");
    StepFrames(1);
    EXPECT_EQ(alternate->starts, 1);
}

TEST_F(KeyboardGamepadInputTest, TheSchemeFollowsTheLastDeviceMovedPastTheThreshold) {
    Start();
    EXPECT_EQ(pc->CurrentControlScheme(), ControlScheme::KeyboardMouse);
    gamepad.SetRightStick({0.005f, 0});  // a nudge below 0.01 is no use of the pad
    StepFrames(1);
    EXPECT_TRUE(schemes.empty());

    gamepad.Press("buttonNorth");
    StepFrames(1);
    EXPECT_EQ(pc->CurrentControlScheme(), ControlScheme::Gamepad);
    gamepad.SetLeftStick({0, 1});
    StepFrames(1);
    keyboard.Press("a");
    StepFrames(1);
    mouse.Press("leftButton");
    StepFrames(1);
    // Four inputs make two entries. The north button switches to Gamepad and the stick adds
    // nothing; the key switches back and the mouse button adds nothing, because it shares the
    // keyboard's scheme.
    EXPECT_EQ(schemes, (std::vector<ControlScheme>{ControlScheme::Gamepad, ControlScheme::KeyboardMouse}));
    EXPECT_EQ(hero->ActiveTargetingModule(), hero->targetingModuleKeyboard.Get());

    pc->SetEnabled(false);
    // Two changes are on record before the handler is disabled. Exactly one more arrives by the
    // end, although the scheme reads KeyboardMouse again.
    gamepad.Press("buttonSouth");
    StepFrames(1);
    pc->SetEnabled(true);  // enabling starts from the keyboard again, silently
    EXPECT_EQ(pc->CurrentControlScheme(), ControlScheme::KeyboardMouse);
    EXPECT_EQ(schemes.size(), 3u);
}

TEST_F(KeyboardGamepadInputTest, EscapeOrStartOpensThePauseScreen) {
    Start();
    // Added after the level has run two frames, so the handler cannot have picked the screen up
    // during its own start.
    auto& screen = Create("HUD").AddComponent<PauseScreen>();
    keyboard.Press("escape");
    StepFrames(1);
    // Released for a frame before the pad's turn, so the count of 2 stands for two separate
    // presses, one from each device.
    keyboard.Release("escape");
    StepFrames(1);
    gamepad.Press("start");
    StepFrames(1);
    EXPECT_EQ(screen.opened, 2);
}

}  // namespace
}  // namespace gloam::testing
