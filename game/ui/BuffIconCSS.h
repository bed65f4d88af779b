#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/math/Color.h"

namespace gloam {

// The badge colours of a buff or debuff icon.
class BuffIconCSS final : public engine::DataAsset {
public:
    engine::Color levelBackgroundColor = engine::Color::white();
    engine::Color chargesBackgroundColor = engine::Color::white();

    static void Reflect(engine::Fields<BuffIconCSS>& fields);
};

}  // namespace gloam
