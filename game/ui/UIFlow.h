#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Notifier.h"
#include "engine/core/Ref.h"
#include "game/foundation/MonoSingleton.h"
#include "game/ui/IScreen.h"

namespace engine {
class GameObject;
class InputAction;
class InputActionAsset;
class Selectable;
}  // namespace engine

namespace gloam {

// The navigation stack of a scene: the open screens in order, the top one active. Opening a screen over
// another hides that one first (unless the new one is an overlay); closing the top shows the one below again.
// Its four events carry the HUD's pause, the input maps and the menu backdrop. It also gives keyboard and
// gamepad focus back when the navigation action is used with nothing focused.
class UIFlow : public MonoSingleton<UIFlow> {
public:
    struct Entry {
        engine::Ref<engine::Component> screen;
        bool isOverlay = false;
        IScreen* get() const;
    };

    // Public: the act-completed screen rebuilds it directly.
    std::vector<Entry> screenStack;

    // After a screen was shown through the stack; with none when the last screen closed.
    engine::Notifier<IScreen*> onScreenShowed;
    // When a screen was told to hide through the stack.
    engine::Notifier<IScreen*> onScreenHidden;
    // When a screen opened on an empty stack, after it was shown and pushed.
    engine::Notifier<IScreen*> onScreenStartedFlow;
    // When a close left the stack empty, right after the pop.
    engine::Notifier<> onLastScreenDeactivated;

    engine::Ref<engine::GameObject> currentSelected;
    engine::Ref<engine::GameObject> prevSelected;

    IScreen* activeScreen() const;
    // Whether the pointer is over a UI object.
    static bool isOverUI();

    void GoToScreen(engine::GameObject* source, IScreen* whichScreen, bool isOverlay);
    void CloseActiveScreen(engine::GameObject* source);
    // Empties the stack; hides nothing and raises nothing.
    void ClearScreenStack() { screenStack.clear(); }
    void Push(IScreen* screen, bool isOverlay);
    // Makes the button non-interactable for `timeout` seconds of real time. A missing button is ignored; a
    // button that someone else switches meanwhile is left as they set it.
    static void TimeoutButton(engine::Selectable* button, float timeout);

    void Start() override;
    void Update() override;

    static void Reflect(engine::Fields<UIFlow>& fields);

private:
    std::weak_ptr<engine::InputActionAsset> navigationAsset_;
    engine::InputAction* navigationAction_ = nullptr;
};

}  // namespace gloam
