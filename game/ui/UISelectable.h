#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/EventHandlers.h"

namespace gloam {

// Keyboard and gamepad focus grows the object a little; the pointer moves the focus onto it and off again.
class UISelectable : public engine::Behaviour,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerExitHandler,
                     public engine::ISelectHandler,
                     public engine::IDeselectHandler {
public:
    static constexpr float kFocusScale = 1.05f;
    static constexpr float kGrowSeconds = 0.2f;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;

    static void Reflect(engine::Fields<UISelectable>& fields);

private:
    void ScaleTo(float scale);

    std::shared_ptr<engine::Tweener> tween_;
};

}  // namespace gloam
