/*
 * Tracks which controls can take focus and moves it between them. Enabled controls register in the
 * shared enabled_ list, which the directional search reads through AllSelectables. A move event
 * goes from OnMove through Neighbour to an explicit link or to FindSelectable, and then to Select.
 * Select only asks the event system; hasSelection_ follows from OnSelect and OnDeselect, and
 * OnDisable clears it.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Navigation::Reflect(Fields<Navigation>& fields) {
    fields.Field("mode", &Navigation::mode);
    fields.Field("selectOnUp", &Navigation::selectOnUp);
    fields.Field("selectOnDown", &Navigation::selectOnDown);
    fields.Field("selectOnLeft", &Navigation::selectOnLeft);
    fields.Field("selectOnRight", &Navigation::selectOnRight);
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    // Raised even when the value stays the same, so a repeated call also counts as a switch.
    ++interactableSwitches_;
    // A control switched off while focused gives the focus up.
    if (!interactable && hasSelection_ && EventSystem::Current().currentSelectedGameObject() == &gameObject()) {
        EventSystem::Current().SetSelectedGameObject(nullptr);
    }
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // The climb begins at this control's own object, so a group beside it counts as well.
    for (Transform* at = &transform(); at != nullptr; at = at->parent()) {
        for (CanvasGroup* group : at->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            // Tested before ignoreParentGroups, so a group that is off blocks its controls even if
            // it ignores its parents. One that is on and ignores them ends the climb, and groups
            // further up no longer matter.
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

void Selectable::Select() { EventSystem::Current().SetSelectedGameObject(&gameObject()); }

Selectable* Selectable::FindSelectableOnLeft() const {
    return Neighbour(&Navigation::selectOnLeft, Vector2::left(), true);
}
Selectable* Selectable::FindSelectableOnRight() const {
    return Neighbour(&Navigation::selectOnRight, Vector2::right(), true);
}
Selectable* Selectable::FindSelectableOnUp() const { return Neighbour(&Navigation::selectOnUp, Vector2::up(), false); }
Selectable* Selectable::FindSelectableOnDown() const {
    return Neighbour(&Navigation::selectOnDown, Vector2::down(), false);
}

// The member pointer serves explicit links, the direction serves the search, and `horizontal`
// tells the one-axis modes whether this move is theirs.
Selectable* Selectable::Neighbour(Ref<Selectable> Navigation::*explicitField, Vector2 direction,
                                  bool horizontal) const {
    switch (navigation.mode) {
        case Navigation::Mode::None:
            return nullptr;
        case Navigation::Mode::Explicit:
            // Returned as it was set, possibly null. OnMove rejects a target that is not active
            // and enabled.
            return (navigation.*explicitField).Get();
        case Navigation::Mode::Horizontal:
            return horizontal ? FindSelectable(direction) : nullptr;
        case Navigation::Mode::Vertical:
            return horizontal ? nullptr : FindSelectable(direction);
        case Navigation::Mode::Automatic:
            return FindSelectable(direction);
    }
    return nullptr;
}

Vector2 Selectable::CanvasCenter() const {
    auto* rect = GetComponent<RectTransform>();
    // The centre of the bounds in canvas space makes controls under different parents comparable,
    // whatever their pivots.
    return rect ? rect->CanvasRect().center() : Vector2::zero();
}

Selectable* Selectable::FindSelectable(Vector2 direction) const {
    Vector2 dir = direction.normalized();
    Vector2 from = CanvasCenter();
    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (Selectable* other : AllSelectables()) {
        if (other == this || !other->IsInteractable() || other->navigation.mode == Navigation::Mode::None) continue;
        Vector2 offset = other->CanvasCenter() - from;
        float along = Vector2::Dot(dir, offset);
        // Drops what lies behind or exactly sideways. It also drops a control with the same
        // centre, which would make the division below zero by zero.
        if (along <= 0.0f) continue;
        // Nearer and straighter ahead scores higher.
        float score = along / offset.sqrMagnitude();
        // Going right, an offset of (100, 0) scores 100 / 10000 = 0.01 and (100, 100) scores
        // 0.005. An offset of (50, 50) scores 0.01 as well, and on such a tie the control enabled
        // earlier wins.
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

// Builds a new list, so callers can loop over it while controls are enabled or disabled.
std::vector<Selectable*> Selectable::AllSelectables() {
    std::vector<Selectable*> result;
    for (const Ref<Selectable>& entry : enabled_) {
        if (Selectable* selectable = entry.Get(); selectable != nullptr && selectable->isActiveAndEnabled()) {
            result.push_back(selectable);
        }
    }
    return result;
}

void Selectable::OnEnable() {
    // Removing its own entry first prevents duplicates and moves a control enabled again to the
    // end. Null references are swept out on the way.
    std::erase_if(enabled_, [this](const Ref<Selectable>& entry) { return entry.Get() == nullptr || entry.Get() == this; });
    enabled_.emplace_back(this);
}

void Selectable::OnDisable() {
    std::erase_if(enabled_, [this](const Ref<Selectable>& entry) { return entry.Get() == nullptr || entry.Get() == this; });
    // Cleared here so that a control enabled again does not start out hovered or pressed.
    isPointerInside_ = isPointerDown_ = false;
    // Goes through checks for the application and the service, because either may be absent when a
    // control is disabled. hasSelection_ is read here and so is cleared only at the end.
    if (hasSelection_ && Application::HasCurrent()) {
        if (auto* events = Application::Current().FindService<EventSystem>();
            events != nullptr && events->currentSelectedGameObject() == &gameObject()) {
            events->SetSelectedGameObject(nullptr);
        }
    }
    hasSelection_ = false;
}

void Selectable::OnPointerDown(PointerEventData&) {
    isPointerDown_ = true;
    // The pressed flag is set even on a control that is not interactable, but the selection is not
    // taken. Mode None refuses it too.
    if (IsInteractable() && navigation.mode != Navigation::Mode::None) Select();
}

void Selectable::OnPointerUp(PointerEventData&) { isPointerDown_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { isPointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { isPointerInside_ = false; }
void Selectable::OnSelect(BaseEventData&) { hasSelection_ = true; }
void Selectable::OnDeselect(BaseEventData&) { hasSelection_ = false; }

void Selectable::OnMove(AxisEventData& eventData) {
    Selectable* next = nullptr;
    switch (eventData.moveDir) {
        case MoveDirection::Left: next = FindSelectableOnLeft(); break;
        case MoveDirection::Right: next = FindSelectableOnRight(); break;
        case MoveDirection::Up: next = FindSelectableOnUp(); break;
        case MoveDirection::Down: next = FindSelectableOnDown(); break;
        case MoveDirection::None: break;
    }
    // Without a usable neighbour the event stays unused and the selection stays put.
    if (next == nullptr || !next->isActiveAndEnabled()) return;
    eventData.Use();
    next->Select();
}

void Selectable::Reflect(Fields<Selectable>& fields) {
    fields.Base<Behaviour>();
    // Goes through the setter, so a value written this way also raises interactableSwitches_.
    fields.Property("interactable", &Selectable::interactable, &Selectable::SetInteractable);
    fields.Field("navigation", &Selectable::navigation);
    fields.Field("targetGraphic", &Selectable::targetGraphic);
}

}  // namespace engine
