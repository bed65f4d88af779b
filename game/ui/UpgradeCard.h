#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/SerializableInterface.h"
#include "game/progression/UpgradeData.h"
#include "game/ui/ITextBox.h"
#include "game/ui/ShinyElement.h"

namespace gloam {

class UpgradesMenu;

// One card of the upgrade choice screen: the upgrade's icon, title and description. A tap makes it the
// menu's chosen card, which grows to the middle pose and shines; focus and the pointer light it up.
class UpgradeCard final : public engine::Behaviour,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::ISelectHandler,
                          public engine::IDeselectHandler {
public:
    static constexpr float kRestAlpha = 0.7f;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::CanvasGroup> selectionOutline;
    SerializableInterface<ITextBox> header;
    SerializableInterface<ITextBox> description;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> backgroundIcon;
    engine::Ref<ShinyElement> shine;
    std::shared_ptr<EaseCSS> css;
    // The upgrade shown: one of the player state's pending upgrades.
    std::shared_ptr<UpgradeData> upgrade;
    engine::Ref<UpgradesMenu> menu;

    void Populate(std::shared_ptr<UpgradeData> upgradeData, UpgradesMenu& upgradeMenu);
    // The card's tap: it becomes the menu's chosen card.
    void Tap();
    void SizeUp();
    void SizeDown();
    void SetSelected();
    void SetDeselected();

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnDeselect(engine::BaseEventData& eventData) override;

    static void Reflect(engine::Fields<UpgradeCard>& fields);

private:
    bool IsChosen() const;
    void TweenPose(engine::Quaternion rotation, engine::Vector3 scale);
    void Fade(engine::CanvasGroup* group, float alpha);
    float Duration() const;

    engine::Quaternion rotation_ = engine::Quaternion::identity();
    engine::Vector3 size_ = engine::Vector3::one();
};

}  // namespace gloam
