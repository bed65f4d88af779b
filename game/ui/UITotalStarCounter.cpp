/*
 * Rewrites the text on each enable, so a total of 7 reads "7/12"; a change while enabled appears
 * at the next enable.
 */
#include "game/ui/UITotalStarCounter.h"

#include <fmt/format.h>

#include "engine/assets/Reflection.h"
#include "game/progression/ActManager.h"

namespace gloam {

void UITotalStarCounter::OnEnable() {
    // The 12 is fixed text, not computed.
    if (ITextBox* text = textBox.type()) text->SetText(fmt::format("{}/12", ActManager::Instance()->totalStars()));
}

void UITotalStarCounter::Reflect(engine::Fields<UITotalStarCounter>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("textBox", &UITotalStarCounter::textBox);
}

}  // namespace gloam
