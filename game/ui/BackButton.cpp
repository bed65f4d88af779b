/*
 * Turns the UI map's Cancel action into a press of the back button. Start subscribes to the
 * action, and OnCancel decides on each Cancel whether this button may answer before sending it a
 * click and then a submit.
 */
#include "game/ui/BackButton.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "game/input/InputManager.h"
#include "game/ui/UIFlow.h"
#include "game/ui/UIScreen.h"

namespace gloam {

void BackButton::Start() {
    if (!button) button = GetComponent<engine::Button>();
    InputManager* input = InputManager::Instance().Get();
    // There is no second try: without input at this point the button answers to clicks alone.
    if (input == nullptr || !input->playerInput) return;
    // Never removed: the button, the input document and the scene end together.
    engine::Ref<BackButton> self(this);
    input->playerInput->UI().Cancel().canceled.Add([self](const engine::InputAction::CallbackContext&) {
        if (BackButton* back = self.Get()) back->OnCancel();
    });
}

void BackButton::OnCancel() {
    engine::Button* target = button.Get();
    UIFlow* flow = UIFlow::Instance().Get();
    if (target == nullptr || flow == nullptr || !target->interactable()) return;
    UIScreen* own = screen.Get();
    // Several back buttons can listen to the same Cancel; this test keeps those of covered screens
    // silent.
    if (own == nullptr || flow->activeScreen() != own) return;
    engine::PointerEventData data;
    engine::GameObject* object = &target->gameObject();
    engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(object, data, &engine::IPointerClickHandler::OnPointerClick);
    // Submit handlers take the base event type, so the same data is passed on through a base
    // reference.
    engine::BaseEventData& submit = data;
    engine::ExecuteEvents::Execute<engine::ISubmitHandler>(object, submit, &engine::ISubmitHandler::OnSubmit);
}

void BackButton::Reflect(engine::Fields<BackButton>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("button", &BackButton::button);
}

}  // namespace gloam
