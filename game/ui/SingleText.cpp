/*
 * Passes text and colour on to a single text component, settled once in Awake. With no text to
 * pass to, reads give an empty string and writes are dropped.
 */
#include "game/ui/SingleText.h"

#include <regex>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"

namespace gloam {

void SingleText::Awake() {
    // An authored reference wins over the component on the same object.
    if (!tmpText) tmpText = GetComponent<engine::Text>();
}

std::string SingleText::text() const {
    engine::Text* shown = tmpText.Get();
    return shown ? shown->text() : std::string();
}

void SingleText::SetText(const std::string& value) {
    if (engine::Text* shown = tmpText.Get()) shown->SetText(value);
}

void SingleText::SetColor(engine::Color color) {
    if (engine::Text* shown = tmpText.Get()) shown->SetColor(color);
}

void SingleText::Reflect(engine::Fields<SingleText>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("tmpText", &SingleText::tmpText);
}

}  // namespace gloam
