/*
 * Caches two walks over a canvas's subtree: one gathers layout groups, graphics and rects for the
 * frame update, the other the graphics this canvas draws itself. Each result is kept with the
 * hierarchy version it was built at and rebuilt when that differs; the drawn list also depends on
 * how nested canvases sort. Callers get references to the cached lists, which the next rebuild
 * overwrites.
 */
#include "engine/ui/CanvasContents.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const CanvasContents::Parts& CanvasContents::Updated(const Canvas& canvas) {
    const GameObject& root = canvas.gameObject();
    // The stored version starts empty and equals no number, so the first call does the walk.
    if (updatedVersion_ == root.hierarchyVersion()) return updated_;
    updated_.layouts.clear();
    updated_.graphics.clear();
    updated_.elements.clear();
    updated_.graphicElements.clear();
    CollectUpdated(root, -1);
    updatedVersion_ = root.hierarchyVersion();
    return updated_;
}

// An object's first rect transform is its element, as GetComponent finds it.
void CanvasContents::CollectUpdated(const GameObject& object, int parentElement) {
    if (!object.activeInHierarchy()) return;
    int element = parentElement;
    if (auto* rect = object.GetComponent<RectTransform>()) {
        // The index is taken before the push, so it is the new element's own. An object without a
        // rect passes on the index it was given, so its children hang from the nearest rect above.
        element = static_cast<int>(updated_.elements.size());
        updated_.elements.push_back({rect, parentElement});
    }
    // Without this, a graphic on an object that has no rect would be given its ancestor's.
    const bool hasRect = element != parentElement;
    for (const auto& component : object.components()) {
        if (auto* layout = ComponentCast<LayoutGroup>(component.get())) {
            updated_.layouts.emplace_back(layout);
        } else if (auto* graphic = ComponentCast<Graphic>(component.get())) {
            updated_.graphics.emplace_back(graphic);
            updated_.graphicElements.push_back(hasRect ? element : -1);
        }
    }
    const Transform& at = object.transform();
    for (int i = 0; i < at.childCount(); ++i) CollectUpdated(at.GetChild(i).gameObject(), element);
}

const std::vector<Ref<Graphic>>& CanvasContents::Drawn(const Canvas& canvas) {
    if (DrawnStillHolds(canvas)) return drawn_;
    drawn_.clear();
    nested_.clear();
    // Nested canvases are noted even when left out, because a later change in their sorting
    // changes what belongs in this list.
    canvas.VisitDrawnObjects(
        [this](const GameObject& object) {
            for (const auto& component : object.components()) {
                if (auto* graphic = ComponentCast<Graphic>(component.get())) drawn_.emplace_back(graphic);
            }
        },
        [this](const Canvas& nested, bool sortsItself) { nested_.emplace_back(const_cast<Canvas*>(&nested), sortsItself); });
    drawnVersion_ = canvas.gameObject().hierarchyVersion();
    return drawn_;
}

bool CanvasContents::DrawnStillHolds(const Canvas& canvas) const {
    if (drawnVersion_ != canvas.gameObject().hierarchyVersion()) return false;
    // overrideSorting is a plain field, so writing it moves no version; the recorded answers are
    // compared with the present ones instead. A nested canvas noted as false that now sorts apart
    // forces a new walk, and so does a destroyed one.
    return std::all_of(nested_.begin(), nested_.end(), [](const std::pair<Ref<Canvas>, bool>& entry) {
        const Canvas* nested = entry.first.Get();
        return nested != nullptr && Canvas::SortsApart(*nested) == entry.second;
    });
}

}  // namespace engine
