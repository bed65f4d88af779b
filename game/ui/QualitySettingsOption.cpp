/*
 * Keeps one option's selected flag and its look in step: SetActive changes the flag and Show
 * applies the matching style, doing nothing without an element.
 */
#include "game/ui/QualitySettingsOption.h"

#include "engine/assets/Reflection.h"

namespace gloam {

// Calls Show directly because the flag starts false, so SetActive(false) would return early and
// never apply the unselected style.
void QualitySettingsOption::Awake() { Show(false); }

void QualitySettingsOption::SetActive(bool value) {
    if (value == active_) return;
    active_ = value;
    Show(value);
}

void QualitySettingsOption::Show(bool selected) {
    if (TrapezoidElement* element = trapezoidElement.Get()) element->ApplyCSS(selected ? selectedCss.get() : unSelectedCss.get());
}

void QualitySettingsOption::Reflect(engine::Fields<QualitySettingsOption>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("button", &QualitySettingsOption::button);
    fields.Field("trapezoidElement", &QualitySettingsOption::trapezoidElement);
    fields.Field("selectedCss", &QualitySettingsOption::selectedCss);
    fields.Field("unSelectedCss", &QualitySettingsOption::unSelectedCss);
    fields.Field("settingsPreset", &QualitySettingsOption::settingsPreset);
}

}  // namespace gloam
