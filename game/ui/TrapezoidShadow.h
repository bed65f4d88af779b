#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/SkewedImage.h"
#include "game/ui/TrapezoidCSS.h"
#include "game/ui/UIGradientButWithGrayscale.h"

namespace gloam {

class TrapezoidElement;

// The shadow under a trapezoid, inset at its sides to follow the trapezoid's leaning sides.
class TrapezoidShadow : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;

    void UpdateRect(const TrapezoidElement& trapezoidElement);

    static void Reflect(engine::Fields<TrapezoidShadow>& fields);
};

}  // namespace gloam
