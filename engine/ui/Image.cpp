#include "engine/ui/Image.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

// The sprite is a resource, set in code until resources by path exist.
void Image::Reflect(Fields<Image>& fields) {
    fields.Base<Graphic>();
    fields.Field("type", &Image::type);
    fields.Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount);
}

GLOAM_REGISTER_COMPONENT(Image);

}  // namespace engine
