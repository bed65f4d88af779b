/*
 * Plays the title's opening once and otherwise puts its parts straight into their final places. A
 * static flag, which outlives the screen object, decides between the two: Start reads it to choose
 * the layout and Show clears it. Start therefore has to run before the first Show, or the panel
 * would already stand at its end position when the animation begins. The animation runs on
 * CoroutineRunner and calls onDone at its end.
 */
#include "game/ui/MainMenuBackgroundPC.h"

#include <algorithm>
#include <memory>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/Tween.h"

namespace gloam {
namespace {

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) { return a + (b - a) * t; }

}  // namespace

void MainMenuBackgroundPC::Start() {
    engine::RectTransform* panel = container.Get();
    if (firstTimeSeeingInSession) {
        if (panel != nullptr && containerFrom) panel->anchoredPosition = containerFrom->anchoredPosition;
        return;
    }
    if (panel != nullptr && containerTo) panel->anchoredPosition = containerTo->anchoredPosition;
    // The new parent comes first, because an anchored position is relative to the parent.
    MoveLogoUnderItsNewParent();
    if (logo && logoTo) {
        logo->anchoredPosition = logoTo->anchoredPosition;
        logo->sizeDelta = logoTo->sizeDelta;
    }
}

void MainMenuBackgroundPC::MoveLogoUnderItsNewParent() {
    if (!logo || !logoReparent) return;
    logo->transform().SetParent(&logoReparent->transform());
    logo->transform().SetAsLastSibling();
}

void MainMenuBackgroundPC::Show(engine::GameObject*, OnDone onDone) {
    // Later visits call onDone before Show returns, with no frame in between.
    if (!firstTimeSeeingInSession) {
        if (onDone) onDone();
        return;
    }
    // Cleared before the routine starts, so a second Show during the wait for a button does not
    // start a second animation.
    firstTimeSeeingInSession = false;
    CoroutineRunner::Instance()->StartRoutine(TitleAnimation(engine::Ref<MainMenuBackgroundPC>(this), std::move(onDone)));
}

// Static, with the Ref taken by value: the routine keeps its own copy and looks the title up again
// after its waits. If the title has gone, the routine ends without calling onDone.
engine::Routine MainMenuBackgroundPC::TitleAnimation(engine::Ref<MainMenuBackgroundPC> self, OnDone onDone) {
    co_await engine::NextFrame{};
    auto pressed = std::make_shared<bool>(false);
    // A reaction left over when the scene ends before a press only sets a flag nobody reads.
    engine::Application::Current().GetService<engine::InputSystem>().CallOnceOnAnyButtonPress(
        [pressed](engine::InputControl&) { *pressed = true; });
    while (!*pressed) co_await engine::NextFrame{};
    MainMenuBackgroundPC* title = self.Get();
    if (title == nullptr) co_return;
    if (PlayableTween* prompt = title->btnPressAnykeyTween.Get()) prompt->Play();
    title->MoveLogoUnderItsNewParent();
    if (title->container && title->containerFrom && title->containerTo && title->containerCSS != nullptr) {
        CoroutineRunner::Instance()->StartRoutine(Tween::RectTransformAnchoredPosition(
            title->container, title->containerFrom->anchoredPosition, title->containerTo->anchoredPosition,
            *title->containerCSS, false));
    }
    // Read after the logo has changed parent, so that start and target are measured in the same
    // parent.
    engine::Vector2 startPosition = title->logo ? title->logo->anchoredPosition : engine::Vector2{};
    engine::Vector2 startSize = title->logo ? title->logo->sizeDelta : engine::Vector2{};
    float slide = title->containerCSS != nullptr ? title->containerCSS->duration.amount() : 0.0f;
    // The logo starts moving shortly before the panel's slide is due to end: a slide of 1 second
    // gives a wait of 0.9. Without an easing there is no wait.
    co_await engine::WaitForSecondsRealtime{0.9f * slide};
    for (float t = 0.0f; t <= kLogoSeconds; t += engine::Time::deltaTime()) {
        title = self.Get();
        if (title == nullptr) co_return;
        // With kLogoSeconds at 0.25, 0.1 seconds in gives a blend of 0.4.
        float blend = std::clamp(t / kLogoSeconds, 0.0f, 1.0f);
        if (title->logo && title->logoTo) {
            title->logo->anchoredPosition = Lerp(startPosition, title->logoTo->anchoredPosition, blend);
            title->logo->sizeDelta = Lerp(startSize, title->logoTo->sizeDelta, blend);
        }
        co_await engine::NextFrame{};
    }
    title = self.Get();
    if (title == nullptr) co_return;
    // The last frame of the loop may stop below a blend of 1, so the logo is put exactly on its
    // target.
    if (title->logo && title->logoTo) {
        title->logo->anchoredPosition = title->logoTo->anchoredPosition;
        title->logo->sizeDelta = title->logoTo->sizeDelta;
    }
    if (onDone) onDone();
}

void MainMenuBackgroundPC::Reflect(engine::Fields<MainMenuBackgroundPC>& fields) {
    fields.Base<UIScreen>();
    fields.Field("container", &MainMenuBackgroundPC::container);
    fields.Field("containerFrom", &MainMenuBackgroundPC::containerFrom);
    fields.Field("containerTo", &MainMenuBackgroundPC::containerTo);
    fields.Field("containerCSS", &MainMenuBackgroundPC::containerCSS);
    fields.Field("btnPressAnykeyTween", &MainMenuBackgroundPC::btnPressAnykeyTween);
    fields.Field("logo", &MainMenuBackgroundPC::logo);
    fields.Field("logoTo", &MainMenuBackgroundPC::logoTo);
    fields.Field("logoReparent", &MainMenuBackgroundPC::logoReparent);
}

}  // namespace gloam
