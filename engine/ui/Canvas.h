#pragma once

#include <cstdint>

#include "engine/assets/EnumDescription.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasContents.h"

namespace engine {

template <class T>
class Fields;
class CameraView;
class RectTransform;

// The root of a UI tree drawn over the screen. A root canvas covers the whole screen: its rect is the screen
// size divided by `scaleFactor`, so its children lay out in canvas units. Canvases with a higher
// `sortingOrder` are in front. A canvas nested in another belongs to that one's tree and order, unless it
// sets `overrideSorting`: then it and its subtree are drawn and hit as a layer of their own at its own order
// (a dropdown's open list over everything else).
// A WorldSpace canvas keeps its own rect in world units and is drawn facing the screen where the main camera
// sees its object, at the size its units have at that depth.
class Canvas final : public Behaviour {
public:
    enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;

    // Canvas units to screen pixels; the canvas scaler sets it.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    // A root canvas, or a nested one that overrides its sorting: it is drawn at its own order.
    bool sortsItself() const { return isRootCanvas() || overrideSorting; }
    Canvas& rootCanvas() const;
    RectTransform& rectTransform();

    // Screen pixels to the root canvas's units and back.
    Vector2 ScreenToCanvas(Vector2 screenPoint) const { return (screenPoint - screenOrigin_) / scaleFactor_; }
    Vector2 CanvasToScreen(Vector2 canvasPoint) const { return screenOrigin_ + canvasPoint * scaleFactor_; }
    // Sizes a root canvas's rect to the screen; called whenever the screen or the scale may have changed.
    // A world canvas keeps its rect.
    void FitToScreen();
    // Places a root world canvas where `view` (the main camera's) sees it; hidden behind it or without one.
    void PlaceInWorld(const CameraView* view);
    // Neither a graphic of its own nor an active child: a world canvas whose bars are hidden.
    bool showsNothing() const;
    // False only for a world canvas that the main camera does not see.
    bool isOnScreen() const { return onScreen_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Visits the active objects this canvas draws, in draw order (pre-order, so later ones are in front):
    // its own subtree without the subtrees of nested canvases that sort themselves.
    template <class F>
    void VisitDrawnObjects(F&& visit) const {
        auto ignore = [](const Canvas&, bool) {};
        VisitDrawn(gameObject(), visit, ignore);
    }
    // The same, telling `meet` of each nested canvas on the way and whether it was left out as a layer of its own.
    template <class F, class M>
    void VisitDrawnObjects(F&& visit, M&& meet) const {
        VisitDrawn(gameObject(), visit, meet);
    }
    // A nested canvas that is drawn as a layer of its own rather than by the canvas above it.
    static bool SortsApart(const Canvas& nested) { return nested.overrideSorting && nested.isActiveAndEnabled(); }
    // The walks above, kept until the subtree changes.
    CanvasContents& contents() const { return contents_; }

    static void Reflect(Fields<Canvas>& fields);

private:
    template <class F, class M>
    static void VisitDrawn(const GameObject& object, F& visit, M& meet) {
        if (!object.activeInHierarchy()) return;
        visit(object);
        const Transform& at = object.transform();
        for (int i = 0; i < at.childCount(); ++i) {
            const GameObject& child = at.GetChild(i).gameObject();
            if (const Canvas* nested = child.GetComponent<Canvas>()) {
                bool apart = SortsApart(*nested);
                meet(*nested, apart);
                if (apart) continue;
            }
            VisitDrawn(child, visit, meet);
        }
    }

    // The canvases above, found again only when the hierarchy has changed anywhere: canvases are asked for
    // their root by every pointer cast and update.
    void FindCanvasesAbove() const;

    float scaleFactor_ = 1.0f;
    // Where the canvas's origin lies on the screen: the corner for screen canvases.
    Vector2 screenOrigin_ = Vector2::zero();
    bool onScreen_ = true;
    mutable CanvasContents contents_;
    mutable std::uint64_t aboveVersion_ = 0;
    mutable bool canvasAbove_ = false;
    mutable Ref<Canvas> root_;
};

inline EnumDescription<Canvas::RenderMode> ReflectEnum(Canvas::RenderMode) {
    return {"Canvas.RenderMode",
            {{"ScreenSpaceOverlay", Canvas::RenderMode::ScreenSpaceOverlay}, {"WorldSpace", Canvas::RenderMode::WorldSpace}}};
}

}  // namespace engine
