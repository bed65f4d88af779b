#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

template <class T>
class Fields;
class RectTransform;

// Places the active child elements of its object inside its rect, less the padding; the canvases' update
// calls it every frame before meshes are rebuilt.
class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;

    static void Reflect(Fields<LayoutGroup>& fields);

protected:
    LayoutGroup() = default;

    RectTransform* ownRect() const;
    std::vector<RectTransform*> LaidOutChildren() const;
    // Puts a child's rect with its upper-left corner at `offset` from the group's upper-left corner (x right,
    // y down) and gives it `size`.
    static void Place(RectTransform& child, Vector2 offset, Vector2 size);
};

// Children in a row (horizontal) or a column, `spacing` apart, aligned in the other direction by
// `childAlignment`. With `childControlWidth` / `childControlHeight` the group also sizes them: along the row,
// an equal share of the free length when `childForceExpand` is on; across, the full inner size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    void SetLayout() override;

    static void Reflect(Fields<HorizontalOrVerticalLayoutGroup>& fields);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void Reflect(Fields<HorizontalLayoutGroup>& fields);
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void Reflect(Fields<VerticalLayoutGroup>& fields);
};

// Children in cells of `cellSize`, `spacing` apart, row by row from the upper left; as many columns as fit,
// or a fixed number of columns or rows.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;

    static void Reflect(Fields<GridLayoutGroup>& fields);
};

inline EnumDescription<GridLayoutGroup::Constraint> ReflectEnum(GridLayoutGroup::Constraint) {
    return {"GridLayoutGroup.Constraint",
            {{"Flexible", GridLayoutGroup::Constraint::Flexible},
             {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
             {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}}};
}

}  // namespace engine
