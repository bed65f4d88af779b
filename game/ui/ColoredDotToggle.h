#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/ui/ColoredDotElement.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIGradientButWithGrayscale.h"

namespace gloam {

// A two-state dot (the sound and music switches): the selected or unselected style and the on or off icon.
// Its owner wires the button's clicks.
class ColoredDotToggle : public engine::Behaviour {
public:
    engine::Ref<UIButton> button;
    engine::Ref<ColoredDotElement> coloredDotElement;
    std::shared_ptr<ColoredDotCSS> selectedCss;
    std::shared_ptr<ColoredDotCSS> unSelectedCss;
    engine::Ref<engine::Image> icon;
    std::shared_ptr<const engine::Sprite> spriteOn;
    std::shared_ptr<const engine::Sprite> spriteOff;

    bool Active() const { return active_; }
    // Setting the same value does nothing.
    void SetActive(bool value);

    void Awake() override;

    static void Reflect(engine::Fields<ColoredDotToggle>& fields);

private:
    void Show(bool on);

    bool active_ = false;
};

}  // namespace gloam
