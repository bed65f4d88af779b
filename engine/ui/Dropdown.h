#pragma once

#include <string>
#include <vector>

#include "engine/core/Notifier.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class Fields;
class GameObject;
class RectTransform;
class Text;
class Toggle;

// A choice among named options; `captionText` shows the chosen one. A click or a submit opens the list: a copy
// of the inactive `template` on a canvas of its own in front of everything, with one copy of the template's
// toggle (its label the first text under it) per option, the chosen one on and selected. Clicking or
// submitting an item picks it and closes the list; a cancel, or a click beside the list, closes it unchanged.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    // The list open in front of other canvases, and the screen-wide catcher of clicks beside it just behind.
    static constexpr int kListSortingOrder = 30000;

    std::vector<std::string> options;
    Ref<Text> captionText;
    Ref<RectTransform> listTemplate;
    Notifier<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; tells the listeners when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue() const;

    bool IsExpanded() const { return list_.Get() != nullptr; }
    void Show();
    void Hide();
    // The open list's items, one per option; empty while closed.
    std::vector<Toggle*> items() const;

    void Start() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

    static void Reflect(Fields<Dropdown>& fields);

private:
    int Clamped(int value) const;
    void AddItems(GameObject& list);
    void AddBlocker();
    void PickItem(int index);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
    std::vector<Ref<Toggle>> items_;
};

}  // namespace engine
