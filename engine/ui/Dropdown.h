#pragma once

#include <string>
#include <vector>

#include "engine/core/Notifier.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class Fields;
class Text;

// A choice among named options. Headless it has no open list: a click or a submit steps to the next option;
// screens mostly set the value in code. `captionText` shows the chosen option.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    std::vector<std::string> options;
    Ref<Text> captionText;
    Notifier<int> onValueChanged;

    int value() const { return value_; }
    // Clamped to the options; tells the listeners when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void RefreshShownValue() const;

    void Start() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    static void Reflect(Fields<Dropdown>& fields);

private:
    int Clamped(int value) const;
    void Step();

    int value_ = 0;
};

}  // namespace engine
