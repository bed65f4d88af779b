/*
 * Spreads one grey amount over three kinds of graphics. Awake fills the lists if nothing was
 * authored, and SetGrayscale clamps the amount, hands it to each live entry and then switches an
 * active object off and on. Graphics added below the group after Awake are not picked up, since
 * nothing here collects again.
 */
#include "game/ui/GrayscaleGroup.h"

#include <cmath>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace gloam {
namespace {

template <class T>
std::vector<engine::Ref<T>> Collect(const engine::GameObject& root) {
    std::vector<engine::Ref<T>> found;
    for (T* component : root.GetComponentsInChildren<T>(false)) found.emplace_back(component);
    return found;
}

}  // namespace

void GrayscaleGroup::Awake() {
    // One authored entry in one list is enough to skip collecting, so the other two may stay
    // empty.
    if (!uiGradients.empty() || !uiEffects.empty() || !uiImages.empty()) return;
    uiGradients = Collect<UIGradientButWithGrayscale>(gameObject());
    uiEffects = Collect<engine::UIColorEffect>(gameObject());
    uiImages = Collect<UIImageGrayscale>(gameObject());
}

void GrayscaleGroup::SetGrayscale(float value) {
    // NaN is turned into 0 first, as a clamp's comparisons could let it through; 1.3 becomes 1 and
    // -0.2 becomes 0.
    grayscale_ = std::isnan(value) ? 0.0f : engine::Mathf::Clamp01(value);
    for (const auto& gradient : uiGradients) {
        if (UIGradientButWithGrayscale* live = gradient.Get()) live->grayscale = grayscale_;
    }
    for (const auto& effect : uiEffects) {
        if (engine::UIColorEffect* live = effect.Get()) live->SetEffectFactor(grayscale_);
    }
    for (const auto& image : uiImages) {
        if (UIImageGrayscale* live = image.Get()) live->SetGrayscale(grayscale_);
    }
    // The amount has already been handed out, so an inactive group stops here; going on could
    // switch on an object that was hidden.
    if (!gameObject().activeInHierarchy()) return;
    gameObject().SetActive(false);
    gameObject().SetActive(true);
}

void GrayscaleGroup::Reflect(engine::Fields<GrayscaleGroup>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("uiGradients", &GrayscaleGroup::uiGradients);
    fields.Field("uiEffects", &GrayscaleGroup::uiEffects);
    fields.Field("uiImages", &GrayscaleGroup::uiImages);
}

}  // namespace gloam
