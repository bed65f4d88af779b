#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIColorEffect.h"
#include "game/ui/UIGradientButWithGrayscale.h"
#include "game/ui/UIImageGrayscale.h"

namespace gloam {

// Greys a whole group of graphics with one amount: its gradients, colour effects and greyable images.
class GrayscaleGroup : public engine::Behaviour {
public:
    std::vector<engine::Ref<UIGradientButWithGrayscale>> uiGradients;
    std::vector<engine::Ref<engine::UIColorEffect>> uiEffects;
    std::vector<engine::Ref<UIImageGrayscale>> uiImages;

    float grayscale() const { return grayscale_; }
    // Kept within [0, 1]. An active group switches its object off and on again, so every graphic below it
    // rebuilds with the new amount.
    void SetGrayscale(float value);

    // Collects the three lists from its object and the active children when none were authored.
    void Awake() override;

    static void Reflect(engine::Fields<GrayscaleGroup>& fields);

private:
    float grayscale_ = 0.0f;
};

}  // namespace gloam
