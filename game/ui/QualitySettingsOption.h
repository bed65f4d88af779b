#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/QualitySettingsPreset.h"
#include "game/ui/TrapezoidCSS.h"
#include "game/ui/TrapezoidElement.h"
#include "game/ui/UIButton.h"

namespace gloam {

// One quality button of the settings screen: the preset it applies, shown selected while that preset is in
// force. Its screen wires the button's clicks.
class QualitySettingsOption : public engine::Behaviour {
public:
    engine::Ref<UIButton> button;
    engine::Ref<TrapezoidElement> trapezoidElement;
    std::shared_ptr<TrapezoidCSS> selectedCss;
    std::shared_ptr<TrapezoidCSS> unSelectedCss;
    QualitySettingsPreset::PresetType settingsPreset = QualitySettingsPreset::PresetType::Mid;

    bool Active() const { return active_; }
    // Setting the same value does nothing.
    void SetActive(bool value);

    void Awake() override;

    static void Reflect(engine::Fields<QualitySettingsOption>& fields);

private:
    void Show(bool selected);

    bool active_ = false;
};

}  // namespace gloam
