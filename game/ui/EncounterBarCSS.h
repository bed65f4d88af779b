#pragma once

#include <memory>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace gloam {

// The look of one encounter on the encounter bar: the foreground's two gradient colours, an optional
// foreground picture, the portrait, the name and the colour of the coloured text.
class EncounterBarCSS final : public engine::DataAsset {
public:
    engine::Color foregroundColor1 = engine::Color::white();
    engine::Color foregroundColor2 = engine::Color::white();
    // Replaces the bar's foreground picture when set.
    std::shared_ptr<const engine::Sprite> foreground;
    std::shared_ptr<const engine::Sprite> portraitIcon;
    std::string encounterName;
    engine::Color encounterColoredText{0.0f, 0.0f, 0.0f, 0.0f};

    static void Reflect(engine::Fields<EncounterBarCSS>& fields);
};

}  // namespace gloam
