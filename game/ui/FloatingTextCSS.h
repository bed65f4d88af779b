#pragma once

#include <memory>
#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/math/Color.h"
#include "game/foundation/AmountFloatVar.h"
#include "game/foundation/EaseCSS.h"

namespace gloam {

// The look of a floating text: its colours, how far and how long it drifts, how it fades, and a wrapper
// such as "+{0}" around its message.
class FloatingTextCSS final : public engine::DataAsset {
public:
    engine::Color mainColor = engine::Color::white();
    bool outlineActive = true;
    engine::Color outlineColor = engine::Color::white();
    // Only its curve: alpha over the drift's normalised time.
    std::shared_ptr<EaseCSS> fadeEaseCSS;
    // Its curve shapes the drift; its duration is the length of the whole show.
    std::shared_ptr<EaseCSS> floatingEaseCSS;
    AmountFloatVar floatingDistance = RandomDistance();
    std::string wrapper;

    static void Reflect(engine::Fields<FloatingTextCSS>& fields);

private:
    static AmountFloatVar RandomDistance();
};

}  // namespace gloam
