#include "engine/ui/CanvasContents.h"

#include <algorithm>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

const CanvasContents::Parts& CanvasContents::Updated(const Canvas& canvas) {
    const GameObject& root = canvas.gameObject();
    if (updatedVersion_ == root.hierarchyVersion()) return updated_;
    updated_.layouts.clear();
    updated_.graphics.clear();
    root.VisitHierarchy(
        [this](const GameObject& object) {
            for (const auto& component : object.components()) {
                if (auto* layout = ComponentCast<LayoutGroup>(component.get())) {
                    updated_.layouts.emplace_back(layout);
                } else if (auto* graphic = ComponentCast<Graphic>(component.get())) {
                    updated_.graphics.emplace_back(graphic);
                }
            }
            return true;
        },
        false);
    updatedVersion_ = root.hierarchyVersion();
    return updated_;
}

const std::vector<Ref<Graphic>>& CanvasContents::Drawn(const Canvas& canvas) {
    if (DrawnStillHolds(canvas)) return drawn_;
    drawn_.clear();
    nested_.clear();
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
    return std::all_of(nested_.begin(), nested_.end(), [](const std::pair<Ref<Canvas>, bool>& entry) {
        const Canvas* nested = entry.first.Get();
        return nested != nullptr && Canvas::SortsApart(*nested) == entry.second;
    });
}

}  // namespace engine
