#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace gloam {

// Blends an image's colour toward its grey. It greys from `color`, the colour the image had when this
// component was added, not from whatever the image shows later.
class UIImageGrayscale : public engine::Behaviour {
public:
    engine::Ref<engine::Image> image;
    engine::Color color = engine::Color::white();

    float grayscale() const { return grayscale_; }
    // Kept within [0, 1].
    void SetGrayscale(float value);

    // Takes the image on its own object, and its colour, when none was authored.
    void Awake() override;

    static void Reflect(engine::Fields<UIImageGrayscale>& fields);

private:
    float grayscale_ = 0.0f;
};

}  // namespace gloam
