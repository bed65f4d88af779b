/*
 * Writes the active UI as indented text. Write updates the canvases first, so that rects and order
 * are current, then prints a header for each root canvas and hands its children to WriteElement.
 * That function recurses through the hierarchy, appending to one shared string, and asks
 * GroupAlpha and ComponentNames for parts of each line.
 */
#include "engine/ui/UIDump.h"

#include <fmt/format.h>

#include <typeindex>

#include "engine/assets/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Multiplies the enabled groups from the object up to the root: 0.5 on the object and 0.8 on its
// parent give 0.4.
float GroupAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
        for (CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            alpha *= group->alpha();
            // The group's own alpha is already in the product; only what lies above is left out.
            // In the example that gives 0.5.
            if (group->ignoreParentGroups) return alpha;
        }
    }
    return alpha;
}

std::string ComponentNames(const GameObject& object) {
    std::string names;
    for (const auto& component : object.components()) {
        if (dynamic_cast<const RectTransform*>(component.get()) || dynamic_cast<const Transform*>(component.get())) continue;
        // typeid on the dereferenced component finds its most derived class, not the base that the
        // pointer names.
        const ClassInfo* info = ClassRegistry::Find(std::type_index(typeid(*component)));
        if (info == nullptr || !info->registered) continue;
        names += (names.empty() ? "" : " ") + info->name;
    }
    return names;
}

void WriteElement(const GameObject& object, int depth, std::string& out) {
    // An inactive object ends the walk here, so its whole subtree is left out.
    if (!object.activeInHierarchy()) return;
    auto* element = object.GetComponent<RectTransform>();
    if (element != nullptr) {
        Rect rect = element->CanvasRect();
        // The first field pads an empty string to twice the depth, so depth 2 indents by four
        // spaces.
        out += fmt::format("{:{}}{} rect ({:.0f}, {:.0f}, {:.0f}, {:.0f}) alpha {:.2f}", "", depth * 2, object.name,
                           rect.x, rect.y, rect.width, rect.height, GroupAlpha(object));
        if (auto* canvas = object.GetComponent<Canvas>(); canvas != nullptr && canvas->overrideSorting) {
            out += fmt::format(" order {}", canvas->sortingOrder);
        }
        if (auto* text = object.GetComponent<Text>(); text != nullptr && text->isActiveAndEnabled()) {
            out += fmt::format(" text \"{}\"", text->text());
        }
        std::string names = ComponentNames(object);
        if (!names.empty()) out += " [" + names + "]";
        out += "\n";
    }
    for (int i = 0; i < object.transform().childCount(); ++i) {
        // An object without a RectTransform prints no line, and its children take its depth so the
        // indent has no gap.
        WriteElement(object.transform().GetChild(i).gameObject(), element ? depth + 1 : depth, out);
    }
}

}  // namespace

std::string UIDump::Write(CanvasRegistry& canvases) {
    canvases.UpdateCanvases();
    std::string out;
    for (Canvas* canvas : canvases.RootsBackToFront()) {
        Vector2 size = canvas->rectTransform().rect().size();
        out += fmt::format("canvas {} order {} scale {:.2f} size {:.0f}x{:.0f}\n", canvas->gameObject().name,
                           canvas->sortingOrder, canvas->scaleFactor(), size.x, size.y);
        // The root has its header line already, so its children start at depth 1.
        for (int i = 0; i < canvas->transform().childCount(); ++i) {
            WriteElement(canvas->transform().GetChild(i).gameObject(), 1, out);
        }
    }
    return out;
}

}  // namespace engine
