#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Navigation.h"

namespace engine {

template <class T>
class Fields;
class Graphic;

// A UI control that keyboard and gamepad focus can rest on. A press selects it; moves of the navigation
// action take the selection to its neighbour. It answers only while it and every canvas group above it are
// interactable.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    Navigation navigation;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Counts calls of SetInteractable, so a timer that switched a control off can tell whether anyone else
    // switched it since.
    int interactableSwitches() const { return interactableSwitches_; }
    // Interactable itself and under every canvas group above it.
    bool IsInteractable() const;

    bool isPointerInside() const { return isPointerInside_; }
    bool isPointerDown() const { return isPointerDown_; }
    bool hasSelection() const { return hasSelection_; }

    // Makes this the event system's selected object.
    void Select();
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    // The nearest interactable selectable in the direction (canvas space), by the automatic rule.
    Selectable* FindSelectable(Vector2 direction) const;

    // Active and enabled selectables, in the order they were enabled.
    static std::vector<Selectable*> AllSelectables();

    void OnEnable() override;
    void OnDisable() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    static void Reflect(Fields<Selectable>& fields);

protected:
    Selectable() = default;

private:
    Selectable* Neighbour(Ref<Selectable> Navigation::*explicitField, Vector2 direction, bool horizontal) const;
    Vector2 CanvasCenter() const;

    static inline std::vector<Ref<Selectable>> enabled_;

    bool interactable_ = true;
    int interactableSwitches_ = 0;
    bool isPointerInside_ = false;
    bool isPointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
