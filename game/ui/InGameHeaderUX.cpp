/*
 * Slides the header between two reference layouts as the encounter bar comes and goes. Start
 * subscribes to the pair of bar events, whose handlers call LowerHeader and RestoreHeader; both go
 * through Move, which sets the ends of one shared position tween and of the fades and plays them.
 * OnDestroy drops the subscriptions.
 */
#include "game/ui/InGameHeaderUX.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void InGameHeaderUX::Start() {
    EventManager::StartListening(EventManager::OnEncounterBarAppears,
                                 EventHandler::Bind(*this, &InGameHeaderUX::OnEncounterBarAppears));
    EventManager::StartListening(EventManager::OnEncounterBarDisappears,
                                 EventHandler::Bind(*this, &InGameHeaderUX::OnEncounterBarDisappears));
}

void InGameHeaderUX::OnDestroy() {
    // The handlers are bound afresh from the same object and methods as in Start; an event added
    // there needs its counterpart here, or its subscription would outlive the header.
    EventManager::StopListening(EventManager::OnEncounterBarAppears,
                                EventHandler::Bind(*this, &InGameHeaderUX::OnEncounterBarAppears));
    EventManager::StopListening(EventManager::OnEncounterBarDisappears,
                                EventHandler::Bind(*this, &InGameHeaderUX::OnEncounterBarDisappears));
}

void InGameHeaderUX::LowerHeader() { Move(from, to, 1.0f, 0.0f); }

// Swaps the ends of the lowering: the rectangle goes from the lowered layout to the rest one and
// the alpha from 0 to 1.
void InGameHeaderUX::RestoreHeader() { Move(to, from, 0.0f, 1.0f); }

void InGameHeaderUX::Move(const engine::Ref<engine::RectTransform>& start, const engine::Ref<engine::RectTransform>& end,
                          float alphaFrom, float alphaTo) {
    if (RectTransformTween* move = lowerHeaderTween.Get()) {
        // Both ends are written before Play because the same tween serves both directions and
        // still holds the ends of the last move.
        move->from = start;
        move->to = end;
        move->Play();
    }
    // A missing position tween does not stop the fades, and empty entries are skipped.
    for (const auto& entry : fadeTweens) {
        FadeCanvasGroupTween* fade = entry.Get();
        if (fade == nullptr) continue;
        fade->from = alphaFrom;
        fade->to = alphaTo;
        fade->Play();
    }
}

void InGameHeaderUX::Reflect(engine::Fields<InGameHeaderUX>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("selfRectTransform", &InGameHeaderUX::selfRectTransform);
    fields.Field("from", &InGameHeaderUX::from);
    fields.Field("to", &InGameHeaderUX::to);
    fields.Field("lowerHeaderTween", &InGameHeaderUX::lowerHeaderTween);
    fields.Field("fadeTweens", &InGameHeaderUX::fadeTweens);
}

}  // namespace gloam
