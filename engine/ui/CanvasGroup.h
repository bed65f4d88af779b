#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Fades and switches the input of a UI element and its children together.
class CanvasGroup final : public Behaviour {
public:
    float alpha() const { return alpha_; }
    // Kept within [0, 1].
    void SetAlpha(float alpha);

    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

private:
    float alpha_ = 1.0f;
};

}  // namespace engine
