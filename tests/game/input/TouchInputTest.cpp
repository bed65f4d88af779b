/*
 * Plays a hero built for mobile with one simulated finger at a time and checks how a press is
 * sorted into move, tap, hold or swipe. The outcome depends on time and distance, so the cases
 * step exact spans around the 0.1 second decision and the 0.2 second hold. Results are read from
 * the touch handler, the joystick and the fixture's recorded list of gestures, whose order some
 * cases compare as a whole.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "game/foundation/EventManager.h"
#include "tests/game/input/InputHeroFixture.h"

namespace gloam::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

class TouchInputTest : public InputHeroFixture {
protected:
    TouchInputTest() {
        BuildLevel(GameplayType::MOBILE);
        StepFrames(2);
    }

    static constexpr Vector2 kPress{400, 400};
};

TEST_F(TouchInputTest, ADragPastTheSwipeWindowWalksTheHeroWhereTheStickPoints) {
    ASSERT_EQ(hero->ActiveInputHandler(), touch);
    touchscreen.BeginTouch(1, kPress);
    StepSeconds(0.15f);  // the decision falls to a normal move after 0.1 s
    EXPECT_EQ(joystick->motionState(), GameJoystick::MotionState::JoystickNormalMove);
    EXPECT_EQ(Gestures("down"), 1);

    // The offset is in stick units, not pixels: 0.8 to the right comes out as a move vector with x
    // 0.8, so the stick's strength is kept and not rounded up to 1.
    touchscreen.MoveTouch(1, Offset(kPress, {0.8f, 0}));
    StepSeconds(1.0f);
    EXPECT_NEAR(touch->LastMoveInputVector().x, 0.8f, 1e-3f);
    EXPECT_NEAR(touch->LastMoveInputVector().z, 0.0f, 1e-3f);
    EXPECT_GT(hero->transform().position().x, 1.0f);  // turned from +z toward +x and walked
    EXPECT_NEAR(hero->transform().forward().x, 1.0f, 0.05f);
    EXPECT_EQ(Gestures("tap"), 0);

    touchscreen.EndTouch(1);
    StepFrames(2);
    EXPECT_EQ(touch->LastMoveInputVector(), Vector3::zero());
    EXPECT_EQ(Gestures("up"), 1);
}

TEST_F(TouchInputTest, AQuickStillTouchIsOneTapThatBuffersAndLandsAnAlternate) {
    touchscreen.BeginTouch(1, kPress);
    StepFrames(3);
    EXPECT_EQ(Gestures("down"), 0);  // still undecided
    touchscreen.EndTouch(1);
    StepFrames(1);
    // The down was held back while the press was undecided, so a release before the decision
    // delivers down, tap and up together, in this order.
    EXPECT_EQ(gestures, (std::vector<std::string>{"down", "tap", "up"}));
    // One more frame lets the attack take the buffered tap, which is why the buffer is empty again
    // although a tap was reported.
    StepFrames(1);
    EXPECT_EQ(alternate->starts, 1);
    EXPECT_EQ(touch->TapBuffer(), 0);
}

TEST_F(TouchInputTest, TapsBufferUpToTheLimitAndMovingDropsThem) {
    hero->attackManager->Disarmed = true;  // nothing consumes the buffer
    for (int i = 0; i < 6; ++i) {
        touchscreen.BeginTouch(1, kPress);
        StepFrames(2);
        touchscreen.EndTouch(1);
        StepFrames(2);
    }
    EXPECT_EQ(Gestures("tap"), 6);
    // Six taps are reported but the buffer stops at five; the sixth is dropped without disturbing
    // the others.
    EXPECT_EQ(touch->TapBuffer(), 5);

    touchscreen.BeginTouch(1, kPress);
    // Held past the decision, so this press counts as a move and adds no tap of its own; the
    // stick's motion then empties the buffer.
    StepSeconds(0.15f);
    touchscreen.MoveTouch(1, Offset(kPress, {0, 0.5f}));
    StepFrames(2);
    EXPECT_EQ(touch->TapBuffer(), 0);
}

TEST_F(TouchInputTest, AStillHoldAimsTheSpecialAndReleasingOutsideTheCancelZoneFiresIt) {
    int finished = 0;
    int canceled = 0;
    touch->onHoldFinished = [&] { ++finished; };
    touch->onHoldCanceled = [&] { ++canceled; };
    touchscreen.BeginTouch(1, kPress);
    // At 0.25 seconds the press has been still for only 0.15 after the decision, short of the 0.2
    // needed. The next step brings it to 0.35 in total, past the 0.3 where the hold begins.
    StepSeconds(0.25f);
    EXPECT_EQ(touch->joystickState(), JoystickState::MOVE);
    StepSeconds(0.1f);  // 0.1 s of decision plus 0.2 s of still press
    EXPECT_EQ(touch->joystickState(), JoystickState::HOLD);
    EXPECT_GE(special->starts, 1);

    // Far enough from the press to leave the cancel zone, so the offset now aims and the coming
    // release counts as finished.
    touchscreen.MoveTouch(1, Offset(kPress, {0, 0.9f}));
    StepFrames(3);
    EXPECT_NEAR(touch->LastAimInputVector().z, 0.9f, 1e-3f);
    EXPECT_EQ(Gestures("exitCancel"), 1);
    touchscreen.EndTouch(1);
    StepFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(canceled, 0);
    EXPECT_EQ(touch->joystickState(), JoystickState::MOVE);
    EXPECT_EQ(Gestures("tap"), 0);
}

TEST_F(TouchInputTest, AHoldReleasedBackInTheCancelZoneIsCancelled) {
    int finished = 0;
    int canceled = 0;
    touch->onHoldFinished = [&] { ++finished; };
    touch->onHoldCanceled = [&] { ++canceled; };
    touchscreen.BeginTouch(1, kPress);
    // Past the 0.3 seconds a hold needs, and asserted below, since the zone counts mean nothing
    // unless the hold has begun.
    StepSeconds(0.4f);
    ASSERT_EQ(touch->joystickState(), JoystickState::HOLD);
    // Out to 0.6 and back to 0.05 with frames between, so that both crossings are seen: one exit,
    // and a second enter on top of the first.
    touchscreen.MoveTouch(1, Offset(kPress, {0.6f, 0}));
    StepFrames(2);
    touchscreen.MoveTouch(1, Offset(kPress, {0.05f, 0}));
    StepFrames(2);
    EXPECT_EQ(Gestures("exitCancel"), 1);
    EXPECT_EQ(Gestures("enterCancel"), 2);  // the still press began inside, then came back
    touchscreen.EndTouch(1);
    StepFrames(1);
    EXPECT_EQ(canceled, 1);
    EXPECT_EQ(finished, 0);
}

TEST_F(TouchInputTest, AFastFlickIsOneSwipeThatRollsAndNoPress) {
    touchscreen.BeginTouch(1, kPress);
    StepFrames(1);
    // 30% of 1920 is 576 pixels, so 700 clears the swipe distance with room to spare.
    touchscreen.MoveTouch(1, kPress + Vector2(700, 0));  // beyond 30% of 1920 pixels within 0.1 s
    StepFrames(2);
    ASSERT_EQ(gestures, (std::vector<std::string>{"swipe"}));
    EXPECT_NEAR(swipes.front().x, 1.0f, 1e-5f);
    EXPECT_TRUE(roll->Rolling);
    // The swipe has used up the press, so lifting the finger adds neither a tap nor an up.
    touchscreen.EndTouch(1);
    StepFrames(2);
    EXPECT_EQ(gestures, (std::vector<std::string>{"swipe"}));
}

TEST_F(TouchInputTest, PausingEndsAPressOnceAndLeavesNoPhantomGestures) {
    // A pause with no finger down hides the joystick and must not report the end of a press that
    // never began.
    EventManager::TriggerEvent(EventManager::OnGameplayIsPaused, EventParam::Empty());
    StepFrames(1);
    EXPECT_FALSE(joystick->gameObject().activeSelf());
    EXPECT_TRUE(gestures.empty());
    EventManager::TriggerEvent(EventManager::OnGameplayIsUnpaused, EventParam::Empty());

    touchscreen.BeginTouch(1, kPress);
    StepSeconds(0.15f);
    ASSERT_EQ(Gestures("down"), 1);
    EventManager::TriggerEvent(EventManager::OnGameplayIsPaused, EventParam::Empty());
    // The pause and the lifted finger could both end this press, yet the list must hold a single
    // up and no tap.
    touchscreen.EndTouch(1);
    StepFrames(2);
    EXPECT_EQ(gestures, (std::vector<std::string>{"down", "up"}));

    EventManager::TriggerEvent(EventManager::OnGameplayIsUnpaused, EventParam::Empty());
    EXPECT_TRUE(joystick->TapMotionEnabled);
    // A fresh touch after the pause has to work as usual, which shows that the interrupted press
    // left no state behind to block it.
    touchscreen.BeginTouch(2, kPress);
    StepFrames(2);
    touchscreen.EndTouch(2);
    StepFrames(1);
    EXPECT_EQ(Gestures("tap"), 1);
}

TEST_F(TouchInputTest, TheStickFollowsTheCameraYawCapturedAtThePress) {
    // The yaw is 90 when the finger goes down and 0 when the stick moves. A result along +z would
    // mean the later yaw had been used.
    touch->ChangeInputAngle(90.0f);
    touchscreen.BeginTouch(1, kPress);
    StepSeconds(0.15f);
    touch->ChangeInputAngle(0.0f);  // the rig turning mid-press does not bend the stick
    touchscreen.MoveTouch(1, Offset(kPress, {0, 1}));
    StepFrames(2);
    Vector3 move = touch->LastMoveInputVector();
    EXPECT_NEAR(move.x, 1.0f, 1e-3f);  // up on the stick is camera-forward: +x for a yaw of 90
    EXPECT_NEAR(move.z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace gloam::testing
