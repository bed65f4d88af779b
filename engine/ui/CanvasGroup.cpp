/*
 * Keeps alpha within [0, 1] and describes the group for reflection, where alpha is given with its
 * limiting setter while the switches are plain fields.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/math/Mathf.h"

namespace engine {

// NaN becomes 0 before the clamp sees it.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : Mathf::Clamp01(alpha); }

void CanvasGroup::Reflect(Fields<CanvasGroup>& fields) {
    fields.Base<Behaviour>();
    fields.Property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha);
    fields.Field("interactable", &CanvasGroup::interactable);
    fields.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    fields.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine
