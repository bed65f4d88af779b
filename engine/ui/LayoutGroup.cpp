/*
 * Computes positions and sizes for child rects and writes them straight into their anchors, size
 * and position. Each SetLayout collects the children to arrange, works out offsets from the
 * group's upper-left corner with y pointing down, and passes them to Place, which converts to the
 * y-up anchored form. Rows and columns share one routine that swaps axes; the grid works from the
 * child's index alone. Nothing is kept between calls, so each pass starts from the current rects.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RectOffset::Reflect(Fields<RectOffset>& fields) {
    fields.Field("left", &RectOffset::left);
    fields.Field("right", &RectOffset::right);
    fields.Field("top", &RectOffset::top);
    fields.Field("bottom", &RectOffset::bottom);
}

RectTransform* LayoutGroup::ownRect() const { return GetComponent<RectTransform>(); }

// Keeps the order of the siblings, which decides the order on screen. Inactive children and those
// without a RectTransform are left out and leave no gap.
std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (int i = 0; i < transform().childCount(); ++i) {
        GameObject& child = transform().GetChild(i).gameObject();
        if (!child.activeSelf()) continue;
        if (auto* rect = child.GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

void LayoutGroup::Place(RectTransform& child, Vector2 offset, Vector2 size) {
    // Both anchors sit on the parent's upper-left corner, so sizeDelta is the full size and the
    // position no longer depends on the parent's size.
    child.anchorMin = child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta = size;
    // The anchored position is that of the pivot. Offset (10, 20), size (100, 40) and pivot (0.5,
    // 0.5) give x = 10 + 50 = 60 and y = -20 - 40 + 20 = -40.
    child.anchoredPosition = {offset.x + child.pivot.x * size.x, -offset.y - size.y + child.pivot.y * size.y};
}

void LayoutGroup::Reflect(Fields<LayoutGroup>& fields) {
    fields.Base<Behaviour>();
    fields.Field("padding", &LayoutGroup::padding);
    fields.Field("childAlignment", &LayoutGroup::childAlignment);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* own = ownRect();
    if (own == nullptr) return;
    std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;
    Vector2 inner(own->rect().width - padding.horizontal(), own->rect().height - padding.vertical());
    // Index 0 is x and 1 is y, so the rest of the method serves both directions.
    const int along = vertical_ ? 1 : 0;
    const int across = 1 - along;
    const bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    const bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    const bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;

    // The early return for no children matters here: the unsigned size() - 1 would wrap and the
    // share would divide by zero.
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    // Three children 10 apart in an inner length of 320 get (320 - 20) / 3 = 100 each.
    const float share = (inner[along] - gaps) / static_cast<float>(children.size());
    std::vector<Vector2> sizes;
    float total = gaps;
    for (RectTransform* child : children) {
        Vector2 size = child->rect().size();
        // Sized along the row only when both flags are on; otherwise the child keeps its present
        // length. When the gaps alone exceed the inner length the share is negative and becomes 0.
        if (controlAlong && expandAlong) size[along] = std::max(0.0f, share);
        if (controlAcross) size[across] = std::max(0.0f, inner[across]);
        sizes.push_back(size);
        total += size[along];
    }

    Vector2 alignment = AnchorFractions(childAlignment);
    Vector2 start(padding.left, padding.top);
    // Leftover length goes before the first child by the alignment fraction: 300 inner, 180 used
    // and 0.5 start 60 past the padding. If the children overflow, the leftover is negative and
    // they overhang the start by that fraction.
    float cursor = start[along] + (inner[along] - total) * alignment[along];
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 offset;
        offset[along] = cursor;
        // Worked out for each child, since their sizes across may differ.
        offset[across] = start[across] + (inner[across] - sizes[i][across]) * alignment[across];
        Place(*children[i], offset, sizes[i]);
        cursor += sizes[i][along] + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Reflect(Fields<HorizontalOrVerticalLayoutGroup>& fields) {
    fields.Base<LayoutGroup>();
    fields.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
    fields.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    fields.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    fields.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    fields.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}

void HorizontalLayoutGroup::Reflect(Fields<HorizontalLayoutGroup>& fields) {
    fields.Base<HorizontalOrVerticalLayoutGroup>();
}

void VerticalLayoutGroup::Reflect(Fields<VerticalLayoutGroup>& fields) {
    fields.Base<HorizontalOrVerticalLayoutGroup>();
}

void GridLayoutGroup::SetLayout() {
    RectTransform* own = ownRect();
    if (own == nullptr) return;
    std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) return;
    const int count = static_cast<int>(children.size());
    float innerWidth = own->rect().width - padding.horizontal();
    int columns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        // Rounds up so the children fit in the asked number of rows: 7 children in 3 rows need (7
        // + 2) / 3 = 3 columns.
        columns = (count + rows - 1) / rows;
    } else if (cellSize.x + spacing.x > 0.0f) {
        // The last column has no gap after it, so one spacing is added to the width: (320 + 10) /
        // (100 + 10) = 3 columns. A width too small for one cell still gives one.
        columns = std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x) / (cellSize.x + spacing.x))));
    }
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 7 lands in column 1 of row 2, both counted from 0.
        int column = i % columns;
        int row = i / columns;
        Vector2 offset(padding.left + static_cast<float>(column) * (cellSize.x + spacing.x),
                       padding.top + static_cast<float>(row) * (cellSize.y + spacing.y));
        Place(*children[static_cast<std::size_t>(i)], offset, cellSize);
    }
}

void GridLayoutGroup::Reflect(Fields<GridLayoutGroup>& fields) {
    fields.Base<LayoutGroup>();
    fields.Field("cellSize", &GridLayoutGroup::cellSize);
    fields.Field("spacing", &GridLayoutGroup::spacing);
    fields.Field("constraint", &GridLayoutGroup::constraint);
    fields.Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine
