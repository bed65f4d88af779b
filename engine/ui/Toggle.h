#pragma once

#include "engine/core/Notifier.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class Fields;
class Graphic;

// An on/off control: a click or a submit flips it. `graphic` (the check mark) shows only while it is on.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Ref<Graphic> graphic;
    Notifier<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Tells the listeners when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    static void Reflect(Fields<Toggle>& fields);

private:
    void Flip();
    void ShowMark() const;

    bool isOn_ = true;
};

}  // namespace engine
