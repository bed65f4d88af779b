/*
 * Each time the component is enabled, Populate finds the act, looks up its record in ActManager
 * and turns off the colour effect on as many stars as the best score. A missing act or record
 * leaves the display as it was.
 */
#include "game/ui/UIActStarsCounter.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/progression/ActManager.h"
#include "game/ui/BTNSelectActPanel.h"

namespace gloam {

void UIActStarsCounter::OnEnable() { Populate(); }

void UIActStarsCounter::Populate() {
    std::shared_ptr<ActConfig> shown = act;
    if (shown == nullptr) {
        if (auto* panel = gameObject().GetComponentInParent<BTNSelectActPanel>(true)) shown = panel->actConfig;
    }
    if (shown == nullptr) return;
    auto record = ActManager::Instance()->FindAct(shown->key);
    if (record == nullptr) return;
    int best = record->previousBestScore;
    // Bounded by both counts: a best of 2 with three stars clears the effect on stars 0 and 1 and
    // does not touch star 2.
    for (int i = 0; i < best && i < static_cast<int>(stars.size()); ++i) {
        if (engine::UIColorEffect* star = stars[static_cast<std::size_t>(i)].Get()) star->SetEffectFactor(0.0f);
    }
    UtilityFunctions::SetActive(fullStarsYellowPanel.Get(), best == 3);
}

void UIActStarsCounter::Reflect(engine::Fields<UIActStarsCounter>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("act", &UIActStarsCounter::act);
    fields.Field("stars", &UIActStarsCounter::stars);
    fields.Field("fullStarsYellowPanel", &UIActStarsCounter::fullStarsYellowPanel);
}

}  // namespace gloam
