#pragma once

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

template <class T>
class Fields;
class Canvas;
class RectTransform;

// Anything drawn on a canvas: a tinted rectangle at least. A raycast target catches the pointer inside its
// rect unless a canvas group above it lets raycasts through.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Whether the pointer at this screen point hits the graphic: active, a raycast target, inside its rect and
    // not below a canvas group that lets raycasts through.
    bool Raycast(Vector2 screenPoint) const;
    // Whether the canvas groups from this object up let raycasts reach it.
    bool GroupsBlockRaycasts() const;

    static void Reflect(Fields<Graphic>& fields);

protected:
    Graphic() = default;
};

}  // namespace engine
