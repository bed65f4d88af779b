#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

template <class T>
class Fields;
class Canvas;
class RectTransform;

// Anything drawn on a canvas. It keeps its mesh (positions in its own space, colours, UVs) and rebuilds it
// only when asked (a changed colour, a changed look of the subclass) or when its rect changed size, at the
// canvases' update late in the frame; every mesh effect on its object then rewrites the fresh mesh. A
// raycast target catches the pointer inside its rect unless a canvas group above it lets raycasts through.
class Graphic : public Behaviour {
public:
    bool raycastTarget = true;

    Color color() const { return color_; }
    // A different colour asks for a new mesh.
    void SetColor(Color color);

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Whether the pointer at this screen point hits the graphic: active, a raycast target, inside its rect and
    // not below a canvas group that lets raycasts through.
    bool Raycast(Vector2 screenPoint) const;
    // Whether the canvas groups from this object up let raycasts reach it.
    bool GroupsBlockRaycasts() const;
    // The product of the alphas of the canvas groups above, as the graphic is drawn.
    float InheritedAlpha() const;

    // Asks for a new mesh at the next update.
    void SetVerticesDirty() { verticesDirty_ = true; }
    bool verticesDirty() const { return verticesDirty_; }
    // Rebuilds the mesh when it is dirty or its rect (as the canvas found it this frame) changed size or pivot;
    // returns whether it did.
    bool UpdateMesh(Rect rect);
    // Rebuilds now, whatever the state.
    void Rebuild();
    // The mesh of the last rebuild.
    const VertexHelper& mesh() const { return mesh_; }

    void OnEnable() override;

    static void Reflect(Fields<Graphic>& fields);

protected:
    Graphic() = default;
    // Builds the mesh; by default one quad over the rect in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& mesh);
    // The rect the mesh is built in: the element's own rect, or an empty one without a rect transform.
    Rect meshRect() const;

private:
    Color color_ = Color::white();
    bool verticesDirty_ = true;
    Rect builtRect_;
    VertexHelper mesh_;
};

}  // namespace engine
