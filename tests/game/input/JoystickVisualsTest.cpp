/*
 * Checks the joystick's looks as a press turns into a hold, moves and ends. The fixture builds a
 * mobile level, attaches a stick look and an amulet look to its touch joystick and steps two
 * frames. The test then touches the simulated screen, lets time pass and reads sizes, colours and
 * rotation from the scene. Both looks follow the same joystick, but after the release the
 * background is back at once while the amulet icon takes time.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/input/GameAmuletJoystickUX.h"
#include "game/input/GameJoystickUX.h"
#include "tests/game/input/InputHeroFixture.h"

namespace gloam::testing {
namespace {

using engine::Vector2;

class JoystickVisualsTest : public InputHeroFixture {
protected:
    // BuildLevel comes first because it creates the joystick that everything here is attached to.
    JoystickVisualsTest() {
        BuildLevel(GameplayType::MOBILE);
        engine::GameObject& stick = joystick->gameObject();
        // The looks are authored with their fields set before they first switch on.
        engine::GameObject& looks = engine::GameObject::Create("Looks", stick.transform());
        looks.SetActive(false);
        background = joystick->backgroundObject->GetComponent<engine::RectTransform>();
        normal = &Image("Normal", stick);
        targeting = &Image("Targeting", stick);
        glow = &engine::GameObject::Create("Glow", stick.transform()).AddComponent<engine::RectTransform>();
        ux = &looks.AddComponent<GameJoystickUX>();
        ux->joystick = joystick;
        ux->background = background;
        ux->glowRect = glow;
        ux->normalModeImgs = {normal};
        ux->targetingModeImgs = {targeting};

        icon = &engine::GameObject::Create("Amulet", stick.transform()).AddComponent<engine::RectTransform>();
        icon->sizeDelta = {50, 50};
        amuletNormal = &Image("AmuletNormal", icon->gameObject());
        amuletTargeting = &Image("AmuletTargeting", icon->gameObject());
        amulet = &looks.AddComponent<GameAmuletJoystickUX>();
        amulet->joystick = joystick;
        amulet->amuletModeImgRect = icon;
        amulet->normalModeImg = amuletNormal;
        amulet->targetingModeImg = amuletTargeting;
        // Switches both looks on together, now that their fields are set. The two frames let them
        // run before a test reads them.
        looks.SetActive(true);
        StepFrames(2);
    }

    engine::Image& Image(std::string name, engine::GameObject& parent) {
        return engine::GameObject::Create(std::move(name), parent.transform()).AddComponent<engine::Image>();
    }

    // Presses long enough for the joystick to report a hold. The helper has to return void, since
    // a failed ASSERT_TRUE returns from the function it stands in.
    void Hold() {
        touchscreen.BeginTouch(1, kPress);
        StepSeconds(0.35f);
        ASSERT_TRUE(joystick->IsHoldActive());
    }

    // Lies inside the joystick's 800 x 800 pixel zone, so the touch lands on it.
    static constexpr Vector2 kPress{400, 400};
    // The scene owns the objects behind these pointers; the fixture just keeps them at hand.
    engine::RectTransform* background = nullptr;
    engine::Image* normal = nullptr;
    engine::Image* targeting = nullptr;
    engine::RectTransform* glow = nullptr;
    GameJoystickUX* ux = nullptr;
    engine::RectTransform* icon = nullptr;
    engine::Image* amuletNormal = nullptr;
    engine::Image* amuletTargeting = nullptr;
    GameAmuletJoystickUX* amulet = nullptr;
};

TEST_F(JoystickVisualsTest, AHoldSwitchesToTargetingLooksAndGrowsOnRealTime) {
    EXPECT_FLOAT_EQ(normal->color().a, 1.0f);
    EXPECT_FLOAT_EQ(targeting->color().a, 0.0f);
    EXPECT_NEAR(glow->transform().localEulerAngles().z, 90.0f, 1e-3f);  // a stick at rest

    Hold();
    // The hold is already active here, so stopping game time affects just the growth that follows.
    engine::Time::SetTimeScale(0.0f);  // the looks run on real time, paused or not
    StepSeconds(0.35f);
    EXPECT_NEAR(background->sizeDelta.x, 400.0f, 2.0f);  // twice its 200 pixels
    EXPECT_NEAR(icon->sizeDelta.x, 200.0f, 2.0f);  // 2 × 2 times its 50 pixels, short of the last step
    EXPECT_FLOAT_EQ(normal->color().a, 0.0f);
    EXPECT_FLOAT_EQ(targeting->color().a, 1.0f);
    EXPECT_FLOAT_EQ(amuletTargeting->color().a, 1.0f);

    // Half the stick's radius of 100 pixels straight down, which takes the finger to (400, 350).
    touchscreen.MoveTouch(1, Offset(kPress, {0, -0.5f}));
    StepFrames(2);
    EXPECT_NEAR(glow->transform().localEulerAngles().z, 270.0f, 1e-2f);  // -90: pointing down

    touchscreen.EndTouch(1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(background->sizeDelta.x, 200.0f);  // the joystick puts its background back at once
    EXPECT_FLOAT_EQ(normal->color().a, 1.0f);
    EXPECT_FLOAT_EQ(targeting->color().a, 0.0f);
    // The icon needs this time to shrink from about 200 pixels to its own 50, hence the tolerance
    // of 2 pixels.
    StepSeconds(0.35f);
    EXPECT_NEAR(icon->sizeDelta.x, 50.0f, 2.0f);
    EXPECT_FLOAT_EQ(amuletNormal->color().a, 1.0f);
    EXPECT_NEAR(amuletTargeting->color().a, 0.0f, 1e-3f);
    // The time scale is global, so it goes back to normal for whatever runs next.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace gloam::testing
