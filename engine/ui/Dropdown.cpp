#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/ui/Text.h"

namespace engine {

int Dropdown::Clamped(int value) const {
    if (options.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
    int clamped = Clamped(value);
    if (clamped == value_) return;
    SetValueWithoutNotify(clamped);
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamped(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() const {
    Text* caption = captionText.Get();
    if (caption == nullptr) return;
    caption->SetText(options.empty() ? std::string() : options[static_cast<std::size_t>(value_)]);
}

void Dropdown::Start() { RefreshShownValue(); }

void Dropdown::Step() {
    if (!isActiveAndEnabled() || !IsInteractable() || options.empty()) return;
    SetValue((value_ + 1) % static_cast<int>(options.size()));
}

void Dropdown::OnPointerClick(PointerEventData&) { Step(); }
void Dropdown::OnSubmit(BaseEventData&) { Step(); }

void Dropdown::Reflect(Fields<Dropdown>& fields) {
    fields.Base<Selectable>();
    fields.Field("options", &Dropdown::options);
    fields.Field("captionText", &Dropdown::captionText);
    fields.Property("value", &Dropdown::value, &Dropdown::SetValueWithoutNotify);
}

}  // namespace engine
