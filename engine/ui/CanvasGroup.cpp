#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : Mathf::Clamp01(alpha); }

}  // namespace engine
