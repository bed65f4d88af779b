#pragma once

#include <memory>

#include "engine/ui/Sprite.h"

namespace gloam {

// One icon of the hero's buff strip, as the ability that owns it writes it.
class IBuffIcon {
public:
    // Shows the level badge with the level in Roman numerals; hides it at 0 or below.
    virtual void ShowLevel(int level) = 0;
    // Shows the charge badge with the count; hides it at 0 or below.
    virtual void ShowCharges(int charges) = 0;
    // Puts the picture on the icon and shows the icon.
    virtual void ShowPicture(std::shared_ptr<const engine::Sprite> picture) = 0;

protected:
    ~IBuffIcon() = default;
};

}  // namespace gloam
