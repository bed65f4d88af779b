/*
 * Runs a banner that takes itself off the navigation stack. Show starts a countdown beside the
 * usual screen opening; when it ends, the banner closes if it is on top, waits while another
 * screen covers it, and gives up once it has left the stack.
 */
#include "game/ui/BattleZoneScreen.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/ui/UIFlow.h"

namespace gloam {

void BattleZoneScreen::SetCSS(const BattleZoneScreenCSS* css) {
    // No css leaves the texts as they are.
    if (css == nullptr) return;
    if (MultiText* top = topText.Get()) top->SetText(css->topText);
    if (MultiText* bottom = botText.Get()) bottom->SetText(css->bottomText);
}

void BattleZoneScreen::Show(engine::GameObject* source, OnDone onDone) {
    UIScreen::Show(source, std::move(onDone));
    CoroutineRunner::Instance()->StartRoutine(CloseItselfLater(engine::Ref<BattleZoneScreen>(this), duration));
}

bool BattleZoneScreen::OnStack() const {
    UIFlow* flow = UIFlow::Instance().Get();
    if (flow == nullptr) return false;
    return std::any_of(flow->screenStack.begin(), flow->screenStack.end(),
                       [this](const UIFlow::Entry& entry) { return entry.get() == this; });
}

bool BattleZoneScreen::OnTop() const {
    UIFlow* flow = UIFlow::Instance().Get();
    return flow != nullptr && flow->activeScreen() == this;
}

engine::Routine BattleZoneScreen::CloseItselfLater(engine::Ref<BattleZoneScreen> banner, float seconds) {
    // Counted in real time, so a paused or slowed game clock does not hold the banner up.
    co_await engine::WaitForSecondsRealtime{seconds};
    while (banner && banner->OnStack() && !banner->OnTop()) co_await engine::NextFrame{};
    // CloseActiveScreen closes whatever is on top, so the banner must be there itself. OnTop also
    // proves that the flow exists for the next line.
    if (!banner || !banner->OnTop()) co_return;
    UIFlow::Instance()->CloseActiveScreen(nullptr);
}

void BattleZoneScreen::Reflect(engine::Fields<BattleZoneScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Field("duration", &BattleZoneScreen::duration);
    fields.Field("topText", &BattleZoneScreen::topText);
    fields.Field("botText", &BattleZoneScreen::botText);
}

}  // namespace gloam
