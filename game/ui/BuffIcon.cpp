/*
 * Fills one icon of the buff strip. UpdateInfo passes level and charges on to their badges, which
 * both go through ShowBadge, while the picture and the badge colours are set separately. A badge
 * is visible only for a number above zero. Parts whose reference is empty are skipped.
 */
#include "game/ui/BuffIcon.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {

void ShowBadge(const engine::Ref<engine::GameObject>& container, const engine::Ref<engine::Text>& text, bool shown,
               const std::string& written) {
    if (engine::GameObject* badge = container.Get()) badge->SetActive(shown);
    // A hidden badge keeps its old text; the next shown value overwrites it.
    if (engine::Text* label = text.Get(); label != nullptr && shown) label->SetText(written);
}

}  // namespace

void BuffIcon::ApplyCSS(const BuffIconCSS* css) {
    if (css == nullptr) return;
    if (engine::Image* background = levelBackground.Get()) background->SetColor(css->levelBackgroundColor);
    if (engine::Image* background = chargesBackground.Get()) background->SetColor(css->chargesBackgroundColor);
}

void BuffIcon::UpdateInfo(const Buff& buff, int charges) {
    ShowLevel(buff.level);
    ShowCharges(charges);
}

void BuffIcon::ShowLevel(int level) {
    // The numeral is built before ShowBadge decides on visibility, so Arabic2Roman is called for
    // level 0 and below too.
    ShowBadge(levelContainer, levelText, level > 0, UtilityFunctions::Arabic2Roman(level));
}

void BuffIcon::ShowCharges(int charges) { ShowBadge(chargesContainer, chargesText, charges > 0, std::to_string(charges)); }

void BuffIcon::ShowPicture(std::shared_ptr<const engine::Sprite> picture) {
    if (engine::Image* icon = iconImage.Get()) icon->SetSprite(std::move(picture));
    // Only this call activates the icon's object; UpdateInfo alone leaves an inactive icon hidden.
    gameObject().SetActive(true);
}

void BuffIcon::Reflect(engine::Fields<BuffIcon>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("iconImage", &BuffIcon::iconImage);
    fields.Field("levelContainer", &BuffIcon::levelContainer);
    fields.Field("levelBackground", &BuffIcon::levelBackground);
    fields.Field("levelText", &BuffIcon::levelText);
    fields.Field("chargesContainer", &BuffIcon::chargesContainer);
    fields.Field("chargesBackground", &BuffIcon::chargesBackground);
    fields.Field("chargesText", &BuffIcon::chargesText);
}

}  // namespace gloam
