/*
 * Checks button feedback and click handling: the lockout after a press, scaling, the wobble of
 * locked buttons, growth with focus, and which of these run on real time while the game is paused.
 * Each test loads its own level, builds buttons in code and clicks at fixed points inside their
 * rectangles. Accepted clicks are appended to one string, so comparing it shows how many came
 * through and from which button.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/DefaultButtonTween.h"
#include "game/ui/GrayscaleGroup.h"
#include "game/ui/UIButton.h"
#include "game/ui/UISelectable.h"
#include "tests/game/ui/UIFixture.h"

namespace {

using engine::Vector3;

class UIButtonTest : public gloam::testing::UIFixture {
protected:
    // Gives the button a 0.2 s animation with a size offset of one half. Its listener writes the
    // name and a space, so two accepted clicks on Buy read "Buy Buy ".
    gloam::UIButton& MakeButton(const std::string& name, engine::Rect rect) {
        engine::RectTransform& element = Element(name, canvas->transform(), rect);
        element.gameObject().AddComponent<engine::Image>();
        auto& button = element.gameObject().AddComponent<gloam::UIButton>();
        button.normalCss = Style(0.2f);
        button.sizeOffset = {0.5f, 0.5f, 0};
        button.onClick.Add([this, name] { clicks += name + " "; });
        return button;
    }

    std::string clicks;
};

TEST_F(UIButtonTest, ASecondTapInsideTheLockoutPaysNothingAndTheButtonScales) {
    LoadLevel();
    gloam::UIButton& buy = MakeButton("Buy", {100, 100, 200, 80});
    StepFrames(1);

    ClickAt({150, 150});
    EXPECT_EQ(clicks, "Buy ");
    EXPECT_FALSE(buy.interactable());
    // The next frame is mid-scale: linear from one toward one and a half.
    StepFrames(1);
    EXPECT_GT(buy.transform().localScale().x, 1.0f);
    // The scale animation is over by now but the lockout is not, so the tap that follows must
    // leave the string unchanged.
    StepSeconds(0.2f);
    ClickAt({150, 150});
    EXPECT_EQ(clicks, "Buy ");
    // About 0.5 s has passed since the first tap, which is enough for the lockout to end.
    StepSeconds(0.3f);
    EXPECT_TRUE(buy.interactable());
    EXPECT_EQ(buy.transform().localScale(), Vector3::one());
    ClickAt({150, 150});
    EXPECT_EQ(clicks, "Buy Buy ");
}

TEST_F(UIButtonTest, AButtonTheScreenSwitchedOffStaysOffWhenTheLockoutEnds) {
    LoadLevel();
    gloam::UIButton& claim = MakeButton("Claim", {100, 100, 200, 80});
    // The screen pays once and switches the button off for good.
    claim.onClick.Add([&claim] { claim.SetInteractable(false); });
    StepFrames(1);
    ClickAt({150, 150});
    // Waits well beyond the lockout, whose end must not switch back on a button that its own
    // listener has disabled.
    StepSeconds(1.0f);
    EXPECT_FALSE(claim.interactable());
    ClickAt({150, 150});
    EXPECT_EQ(clicks, "Claim ");

    // With no timeout the button refuses clicks for one frame only, also while the game is paused.
    gloam::UIButton& quick = MakeButton("Quick", {600, 100, 200, 80});
    quick.timeoutDuration = 0;
    // Game time stands still from here, so the button can only recover by counting the frame, not
    // by scaled time.
    engine::Time::SetTimeScale(0.0f);
    StepFrames(1);
    ClickAt({650, 150});
    EXPECT_FALSE(quick.interactable());
    StepFrames(1);
    EXPECT_TRUE(quick.interactable());
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UIButtonTest, ALockedButtonStillAnswersWobblesAndGreysItsGroup) {
    LoadLevel();
    gloam::UIButton& act = MakeButton("Act", {100, 100, 200, 80});
    auto& group = act.gameObject().AddComponent<gloam::GrayscaleGroup>();
    act.grayscaleGroup = &group;
    act.locked = true;
    act.lockedCSS = Style(0.4f);
    act.rotationOffset = {0, 0, 10};
    StepFrames(1);
    EXPECT_FLOAT_EQ(group.grayscale(), 1.0f);

    ClickAt({150, 150});
    // Locked changes the feedback, not the delivery: listeners still run and have to decide for
    // themselves what a locked press means.
    EXPECT_EQ(clicks, "Act ");
    StepFrames(1);
    EXPECT_GT(act.transform().localEulerAngles().z, 0.1f);
    // A locked press turns the button instead of scaling it, although sizeOffset is set.
    EXPECT_EQ(act.transform().localScale(), Vector3::one());
    // Longer than the 0.4 s locked style, so the wobble has finished and the angle is back at
    // zero.
    StepSeconds(0.5f);
    EXPECT_NEAR(act.transform().localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(UIButtonTest, SelectablesGrowWithFocusAndThePointerMovesTheFocus) {
    LoadLevel();
    gloam::UIButton& card = MakeButton("Card", {100, 100, 200, 80});
    card.gameObject().AddComponent<gloam::UISelectable>();
    // Hovering alone moves the focus; no click is made in this test.
    mouse.SetPosition({150, 150});
    StepFrames(1);
    EXPECT_EQ(engine::EventSystem::Current().currentSelectedGameObject(), &card.gameObject());
    // The growth to 1.05 and the return to 1 both have to happen with game time stopped.
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(card.transform().localScale().x, 1.05f);
    mouse.SetPosition({1000, 1000});
    StepSeconds(0.25f);
    EXPECT_EQ(engine::EventSystem::Current().currentSelectedGameObject(), nullptr);
    EXPECT_FLOAT_EQ(card.transform().localScale().x, 1.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UIButtonTest, ADefaultButtonTweenWaitsForPlayToResume) {
    LoadLevel();
    engine::RectTransform& element = Element("Plain", canvas->transform(), {100, 100, 100, 100});
    element.gameObject().AddComponent<engine::Image>();
    element.gameObject().AddComponent<engine::Button>();
    auto& tween = element.gameObject().AddComponent<gloam::DefaultButtonTween>();
    // The false argument puts this style on game time, unlike the styles used for the buttons
    // above, which keep running during a pause.
    tween.clickCSS = Style(0.2f, false);
    tween.offset = {1, 1, 0};
    StepFrames(1);
    engine::Time::SetTimeScale(0.0f);
    ClickAt({150, 150});
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(element.transform().localScale().x, 1.0f);  // stuck at its start while paused
    engine::Time::SetTimeScale(1.0f);
    // Halfway through the 0.2 s animation the element is clearly larger; another 0.2 s takes it
    // past the end and back to 1.
    StepSeconds(0.1f);
    EXPECT_GT(element.transform().localScale().x, 1.2f);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(element.transform().localScale().x, 1.0f);
}

}  // namespace
