#include "engine/ui/Graphic.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
    RectTransform* rect = rectTransform();
    return rect ? rect->canvas() : nullptr;
}

bool Graphic::GroupsBlockRaycasts() const {
    for (Transform* at = &transform(); at != nullptr; at = at->parent()) {
        for (CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->blocksRaycasts) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    RectTransform* rect = rectTransform();
    if (rect == nullptr || !rect->ContainsScreenPoint(screenPoint)) return false;
    return GroupsBlockRaycasts();
}

void Graphic::Reflect(Fields<Graphic>& fields) {
    fields.Base<Behaviour>();
    fields.Field("color", &Graphic::color);
    fields.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
