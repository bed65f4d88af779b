/*
 * Screens are kept on the stack as component references, so one that was destroyed reads as null
 * instead of dangling. GoToScreen and CloseActiveScreen change the stack and pass the next Show to
 * the leaving screen's Hide as its completion callback, so the order of the two is up to that
 * screen. Those callbacks look up the flow and the screen again before using them. Apart from the
 * stack, Update tracks the focused object for keyboard and gamepad navigation.
 */
#include "game/ui/UIFlow.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/routines/Waits.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/input/InputManager.h"

namespace gloam {

IScreen* UIFlow::Entry::get() const { return dynamic_cast<IScreen*>(screen.Get()); }

IScreen* UIFlow::activeScreen() const { return screenStack.empty() ? nullptr : screenStack.back().get(); }

bool UIFlow::isOverUI() { return engine::EventSystem::Current().IsPointerOverGameObject(); }

void UIFlow::Push(IScreen* screen, bool isOverlay) {
    // The cast reaches the component behind the interface; a screen that is not a component would
    // be stored as an empty reference.
    screenStack.push_back({engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(screen)), isOverlay});
}

void UIFlow::GoToScreen(engine::GameObject* source, IScreen* whichScreen, bool isOverlay) {
    if (screenStack.empty()) {
        whichScreen->Show(nullptr, nullptr);
        Push(whichScreen, isOverlay);
        onScreenShowed.Invoke(whichScreen);
        onScreenStartedFlow.Invoke(whichScreen);
        return;
    }
    if (isOverlay) {
        whichScreen->Show(nullptr, nullptr);
        Push(whichScreen, true);
        onScreenShowed.Invoke(whichScreen);
        return;
    }
    // The old screen stays on the stack beneath the new one. Opening B over [A] hides A and then
    // gives [A, B]; closing B later shows A again.
    IScreen* hiding = activeScreen();
    engine::Ref<UIFlow> self(this);
    engine::Ref<engine::Component> next(dynamic_cast<engine::Component*>(whichScreen));
    auto showNext = [self, next] {
        UIFlow* flow = self.Get();
        auto* screen = dynamic_cast<IScreen*>(next.Get());
        if (flow == nullptr || screen == nullptr) return;
        screen->Show(nullptr, nullptr);
        flow->Push(screen, false);
        flow->onScreenShowed.Invoke(screen);
    };
    if (hiding == nullptr) {
        // The screen on top was destroyed: nothing to hide first.
        showNext();
        return;
    }
    hiding->Hide(source, showNext);
    onScreenHidden.Invoke(hiding);
}

void UIFlow::CloseActiveScreen(engine::GameObject* source) {
    if (screenStack.empty()) return;
    // Copied, because the pop destroys the stack's own entry.
    Entry closing = screenStack.back();
    screenStack.pop_back();
    if (screenStack.empty()) onLastScreenDeactivated.Invoke();
    IScreen* screen = closing.get();

    if (screenStack.empty()) {
        if (screen != nullptr) screen->Hide(source, nullptr);
        onScreenHidden.Invoke(screen);
        onScreenShowed.Invoke(nullptr);
        return;
    }
    engine::Ref<UIFlow> self(this);
    engine::Ref<engine::Component> below = screenStack.back().screen;
    IScreen::OnDone showBelow = nullptr;
    // A screen under an overlay was never hidden, so closing the overlay neither shows it again
    // nor raises onScreenShowed for it.
    if (!closing.isOverlay) {
        showBelow = [self, below] {
            UIFlow* flow = self.Get();
            auto* next = dynamic_cast<IScreen*>(below.Get());
            if (flow == nullptr || next == nullptr) return;
            next->Show(nullptr, nullptr);
            flow->onScreenShowed.Invoke(next);
        };
    }
    // A destroyed screen cannot run a completion callback, so the one below is shown directly.
    if (screen == nullptr) {
        if (showBelow) showBelow();
        return;
    }
    screen->Hide(source, showBelow);
    onScreenHidden.Invoke(screen);
}

void UIFlow::TimeoutButton(engine::Selectable* button, float timeout) {
    if (button == nullptr) return;
    button->SetInteractable(false);
    // Read after switching off, so the later comparison detects only changes made by others.
    int switches = button->interactableSwitches();
    engine::Ref<engine::Selectable> target(button);
    UtilityFunctions::DelayedCall(
        [target, switches] {
            engine::Selectable* live = target.Get();
            if (live != nullptr && live->interactableSwitches() == switches) live->SetInteractable(true);
        },
        engine::WaitForSecondsRealtime{timeout});
}

void UIFlow::Start() {
    InputManager* input = InputManager::Instance().Get();
    if (input == nullptr || !input->playerInput) return;
    navigationAsset_ = input->playerInput->asset();
    navigationAction_ = input->playerInput->asset()->FindAction("UI/Navigate");
}

void UIFlow::Update() {
    engine::EventSystem& events = engine::EventSystem::Current();
    currentSelected = engine::Ref<engine::GameObject>(events.currentSelectedGameObject());
    if (currentSelected) prevSelected = currentSelected;
    // The weak asset reference is tested before the raw action pointer is used. Both stay unset if
    // Start found no player input.
    if (navigationAsset_.expired() || navigationAction_ == nullptr) return;
    // prevSelected keeps the last object that had focus, because Update does not overwrite it
    // while nothing is selected.
    if (navigationAction_->IsPressed() && !currentSelected && prevSelected) {
        events.SetSelectedGameObject(prevSelected.Get());
    }
}

void UIFlow::Reflect(engine::Fields<UIFlow>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
