#include "game/ui/UISelectable.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"

namespace gloam {

void UISelectable::OnPointerEnter(engine::PointerEventData&) {
    engine::EventSystem::Current().SetSelectedGameObject(&gameObject());
}

void UISelectable::OnPointerExit(engine::PointerEventData&) { engine::EventSystem::Current().SetSelectedGameObject(nullptr); }

void UISelectable::OnSelect(engine::BaseEventData&) { ScaleTo(kFocusScale); }

void UISelectable::OnDeselect(engine::BaseEventData&) { ScaleTo(1.0f); }

// One growth at a time, independent of the time scale so menus react while the game is paused.
void UISelectable::ScaleTo(float scale) {
    if (tween_) tween_->Kill();
    tween_ = engine::Tweens::LocalScale(transform(), engine::Vector3(scale, scale, scale), kGrowSeconds);
    tween_->SetUnscaledTime(true);
}

void UISelectable::Reflect(engine::Fields<UISelectable>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
