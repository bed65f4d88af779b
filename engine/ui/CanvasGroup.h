#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

template <class T>
class Fields;

// Fades and switches the input of a UI element and its children together.
class CanvasGroup final : public Behaviour {
public:
    float alpha() const { return alpha_; }
    // Kept within [0, 1].
    void SetAlpha(float alpha);

    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Reflect(Fields<CanvasGroup>& fields);

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
