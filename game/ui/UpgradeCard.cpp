/*
 * Fills a card from an upgrade and then drives two separate looks: the pose, which follows being
 * the menu's choice, and the alpha, which follows focus and pointer. The choice is recorded only
 * in the menu's `selected`; IsChosen reads it and Tap moves it. Populate has to run first, since
 * it sets the menu, without which Tap does nothing, and stores the resting pose.
 */
#include "game/ui/UpgradeCard.h"

#include "engine/assets/Reflection.h"
#include "engine/assets/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/GlideExtensions.h"
#include "game/ui/UpgradesMenu.h"

namespace gloam {

void UpgradeCard::Populate(std::shared_ptr<UpgradeData> upgradeData, UpgradesMenu& upgradeMenu) {
    menu = upgradeMenu;
    upgrade = std::move(upgradeData);
    auto sprite = engine::Resources::Load<engine::Sprite>("UpgradeIcons/" + upgrade->transparentIconName());
    if (engine::Image* image = icon.Get()) image->SetSprite(sprite);
    if (engine::Image* image = backgroundIcon.Get()) image->SetSprite(sprite);
    if (ITextBox* title = header.type()) title->SetText(upgrade->GetFormattedTitle());
    if (ITextBox* text = description.type()) text->SetText(upgrade->GetFormattedDescription());
    if (engine::Button* cardButton = button.Get()) {
        // The same card can be populated again for a later offer; without the clear, one click
        // would run Tap once for each time.
        cardButton->onClick.Clear();
        // The handler holds a Ref rather than `this`, so a click that arrives after the card is
        // destroyed does nothing.
        cardButton->onClick.Add([card = engine::Ref<UpgradeCard>(*this)] {
            if (UpgradeCard* live = card.Get()) live->Tap();
        });
    }
    if (engine::CanvasGroup* outline = selectionOutline.Get()) outline->SetAlpha(0.0f);
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(kRestAlpha);
    // The resting pose is whatever PlaceCard has just set, and SizeDown returns to it, so the card
    // must be placed before it is populated.
    rotation_ = transform().localRotation();
    size_ = transform().localScale();
}

bool UpgradeCard::IsChosen() const {
    const UpgradesMenu* owner = menu.Get();
    return owner != nullptr && owner->selected.Get() == this;
}

void UpgradeCard::Tap() {
    UpgradesMenu* owner = menu.Get();
    // Tapping the chosen card again is ignored, so its growth and shine don't restart.
    if (owner == nullptr || IsChosen()) return;
    if (UpgradeCard* previous = owner->selected.Get()) {
        previous->SizeDown();
        // SetDeselected makes no IsChosen check, so it dims the previous card even though
        // `selected` still points to it here.
        previous->SetDeselected();
    }
    owner->selected = *this;
    SizeUp();
    if (ShinyElement* shiny = shine.Get()) shiny->Shine();
}

float UpgradeCard::Duration() const { return css != nullptr ? css->duration.amount() : 0.0f; }

void UpgradeCard::TweenPose(engine::Quaternion rotation, engine::Vector3 scale) {
    const float duration = Duration();
    auto turn = engine::Tweens::LocalRotation(transform(), rotation, duration);
    auto grow = engine::Tweens::LocalScale(transform(), scale, duration);
    // Without a style the tweens still run, with duration 0 and no styling applied.
    if (css == nullptr) return;
    GlideExtensions::SetCSS(turn, *css);
    GlideExtensions::SetCSS(grow, *css);
}

void UpgradeCard::SizeUp() {
    const UpgradesMenu* owner = menu.Get();
    const engine::RectTransform* mid = owner != nullptr ? owner->cardMidBound.Get() : nullptr;
    // With no middle pose the card is still chosen and still shines, but keeps its size.
    if (mid == nullptr) return;
    TweenPose(mid->transform().localRotation(), mid->transform().localScale());
}

void UpgradeCard::SizeDown() { TweenPose(rotation_, size_); }

void UpgradeCard::Fade(engine::CanvasGroup* group, float alpha) {
    if (group == nullptr) return;
    auto fade = engine::Tweens::Alpha(*group, alpha, Duration());
    if (css != nullptr) GlideExtensions::SetCSS(fade, *css);
}

void UpgradeCard::SetSelected() {
    Fade(canvasGroup.Get(), 1.0f);
    Fade(selectionOutline.Get(), 1.0f);
    // This changes the sibling order only; the menu's navigation and middle card go by
    // upgradeOptions, which stays as it was.
    transform().SetAsLastSibling();
}

void UpgradeCard::SetDeselected() {
    Fade(canvasGroup.Get(), kRestAlpha);
    Fade(selectionOutline.Get(), 0.0f);
}

void UpgradeCard::OnPointerEnter(engine::PointerEventData&) { SetSelected(); }

void UpgradeCard::OnPointerExit(engine::PointerEventData&) {
    // The chosen card stays lit when the pointer leaves; it dims when a tap chooses another card.
    if (!IsChosen()) SetDeselected();
}

void UpgradeCard::OnSelect(engine::BaseEventData&) { SetSelected(); }

void UpgradeCard::OnDeselect(engine::BaseEventData&) {
    if (!IsChosen()) SetDeselected();
}

// `upgrade` and `menu` are left out because Populate sets them at run time.
void UpgradeCard::Reflect(engine::Fields<UpgradeCard>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("rectTransform", &UpgradeCard::rectTransform);
    fields.Field("button", &UpgradeCard::button);
    fields.Field("canvasGroup", &UpgradeCard::canvasGroup);
    fields.Field("selectionOutline", &UpgradeCard::selectionOutline);
    fields.Field("header", &UpgradeCard::header);
    fields.Field("description", &UpgradeCard::description);
    fields.Field("icon", &UpgradeCard::icon);
    fields.Field("backgroundIcon", &UpgradeCard::backgroundIcon);
    fields.Field("shine", &UpgradeCard::shine);
    fields.Field("css", &UpgradeCard::css);
}

}  // namespace gloam
