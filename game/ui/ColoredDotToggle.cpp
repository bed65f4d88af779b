/*
 * Keeps an on/off state and shows it by restyling the dot and swapping the icon. SetActive filters
 * out repeats, and Show does the painting.
 */
#include "game/ui/ColoredDotToggle.h"

#include "engine/assets/Reflection.h"

namespace gloam {

// Calls Show directly, since SetActive(false) would return early on the initial false state.
void ColoredDotToggle::Awake() { Show(false); }

void ColoredDotToggle::SetActive(bool value) {
    if (value == active_) return;
    active_ = value;
    Show(value);
}

void ColoredDotToggle::Show(bool on) {
    // The dot's own css member stays untouched; a missing style leaves its colours unchanged.
    if (ColoredDotElement* dot = coloredDotElement.Get()) dot->ApplyCSS(on ? selectedCss.get() : unSelectedCss.get());
    if (engine::Image* shown = icon.Get()) shown->SetSprite(on ? spriteOn : spriteOff);
}

void ColoredDotToggle::Reflect(engine::Fields<ColoredDotToggle>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("button", &ColoredDotToggle::button);
    fields.Field("coloredDotElement", &ColoredDotToggle::coloredDotElement);
    fields.Field("selectedCss", &ColoredDotToggle::selectedCss);
    fields.Field("unSelectedCss", &ColoredDotToggle::unSelectedCss);
    fields.Field("icon", &ColoredDotToggle::icon);
    fields.Field("spriteOn", &ColoredDotToggle::spriteOn);
    fields.Field("spriteOff", &ColoredDotToggle::spriteOff);
}

}  // namespace gloam
