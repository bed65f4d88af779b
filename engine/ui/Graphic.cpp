/*
 * Decides when a graphic's mesh is rebuilt and whether the pointer reaches it. Changes only mark
 * the vertices dirty; UpdateMesh checks that mark and the rect, and Rebuild lets OnPopulateMesh
 * fill the mesh before the active effects alter it. Raycast blocking and alpha are not cached:
 * each call walks the canvas groups from this object to the root.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    SetVerticesDirty();
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
    RectTransform* rect = rectTransform();
    return rect ? rect->canvas() : nullptr;
}

bool Graphic::GroupsBlockRaycasts() const {
    for (Transform* at = &transform(); at != nullptr; at = at->parent()) {
        for (CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Tested before ignoreParentGroups, so a group with blocksRaycasts off lets the
            // pointer through even when it ignores its parents.
            if (!group->blocksRaycasts) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

float Graphic::InheritedAlpha() const {
    float alpha = 1.0f;
    for (Transform* at = &transform(); at != nullptr; at = at->parent()) {
        for (CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Multiplied before the walk may stop, so a group that ignores its parents still
            // counts itself: 0.5 under a parent at 0.5 gives 0.25, or 0.5 if the lower group
            // ignores its parents.
            alpha *= group->alpha();
            if (group->ignoreParentGroups) return alpha;
        }
    }
    return alpha;
}

bool Graphic::Raycast(Vector2 screenPoint) const {
    if (!raycastTarget || !isActiveAndEnabled()) return false;
    RectTransform* rect = rectTransform();
    if (rect == nullptr || !rect->ContainsScreenPoint(screenPoint)) return false;
    return GroupsBlockRaycasts();
}

Rect Graphic::meshRect() const {
    RectTransform* rect = rectTransform();
    return rect ? rect->rect() : Rect();
}

bool Graphic::UpdateMesh(Rect rect) {
    if (!verticesDirty_ && rect == builtRect_) return false;
    Rebuild();
    return true;
}

void Graphic::Rebuild() {
    builtRect_ = meshRect();
    // Cleared before the mesh is filled, so a SetVerticesDirty call made during the build is kept
    // for the next update.
    verticesDirty_ = false;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    for (BaseMeshEffect* effect : gameObject().GetComponents<BaseMeshEffect>()) {
        if (!effect->isActiveAndEnabled()) continue;
        effect->ModifyMesh(mesh_);
    }
}

void Graphic::OnPopulateMesh(VertexHelper& mesh) {
    Rect rect = meshRect();
    Color32 tint = Color32::From(color_);
    mesh.AddUIVertexQuad({UIVertex{{rect.xMin(), rect.yMin(), 0}, tint, {0, 0}},
                          UIVertex{{rect.xMin(), rect.yMax(), 0}, tint, {0, 1}},
                          UIVertex{{rect.xMax(), rect.yMax(), 0}, tint, {1, 1}},
                          UIVertex{{rect.xMax(), rect.yMin(), 0}, tint, {1, 0}}});
}

// Coming back on (a reactivated group, a re-enabled graphic) always builds anew.
void Graphic::OnEnable() { SetVerticesDirty(); }

void Graphic::Reflect(Fields<Graphic>& fields) {
    fields.Base<Behaviour>();
    fields.Property("color", &Graphic::color, &Graphic::SetColor);
    fields.Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
