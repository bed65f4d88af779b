#pragma once

#include "engine/core/Notifier.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class Fields;

// A selectable that runs its click listeners on a pointer click or a submit, while it is active and
// interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Notifier<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

    static void Reflect(Fields<Button>& fields);

protected:
    // Calls the listeners when the button answers.
    void Press();
};

}  // namespace engine
