#include "engine/ui/InputField.h"

#include "engine/assets/Reflection.h"
#include "engine/ui/Text.h"

namespace engine {

void InputField::SetText(std::string text) {
    std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    if (characterLimit > 0 && static_cast<int>(text.size()) > characterLimit) {
        // Never cut a character in two.
        std::size_t cut = static_cast<std::size_t>(characterLimit);
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    text_ = std::move(text);
    if (Text* shown = textComponent.Get()) shown->SetText(text_);
}

void InputField::OnSubmit(BaseEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onEndEdit.Invoke(text_);
}

void InputField::Reflect(Fields<InputField>& fields) {
    fields.Base<Selectable>();
    fields.Field("textComponent", &InputField::textComponent);
    fields.Field("characterLimit", &InputField::characterLimit);
    fields.Property("text", &InputField::text, &InputField::SetTextWithoutNotify);
}

}  // namespace engine
