/*
 * Keeps two numbers, the total told so far and the one on display, and moves the second towards
 * the first. Start takes both from the wallet before it listens, and from then on the counter
 * follows the announced changes without reading the wallet again. A larger change stops the
 * running count and starts a new one from the number on display.
 */
#include "game/ui/CurrencyCounter.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void CurrencyCounter::Start() {
    current_ = lastCounted_ = WalletAmount();
    Write(lastCounted_);
    EventManager::StartListening(AddedEventName(), EventHandler::Bind(*this, &CurrencyCounter::OnAdded));
}

void CurrencyCounter::OnAdded(const EventParam& param) {
    if (const int* change = param.AdditionalParam().As<int>(); change != nullptr && *change != 0) Add(*change);
}

void CurrencyCounter::Add(int amount) {
    if (amount == 0 || AmountText() == nullptr) return;
    current_ += amount;
    if (amount == 1 || amount == -1) {
        lastCounted_ = current_;
        Write(lastCounted_);
        Shine();
        return;
    }
    StopRoutine(countingTween_);
    countingTween_ = StartRoutine(CountRoutine());
}

void CurrencyCounter::Write(int shown) {
    if (MultiText* text = AmountText()) text->SetText(std::to_string(shown));
}

void CurrencyCounter::Shine() {
    if (!Shines()) return;
    if (ShinyElement* shine = shineAnimator.Get()) shine->Shine();
}

engine::Routine CurrencyCounter::CountRoutine() {
    const int start = lastCounted_;
    const int delta = current_ - start;
    float elapsed = 0.0f;
    while (elapsed <= kCountSeconds) {
        // The cast cuts the fraction off: from 20 with a change of 15, half the time shows 20 + 7
        // = 27.
        lastCounted_ = start + static_cast<int>(elapsed / kCountSeconds * static_cast<float>(delta));
        Write(lastCounted_);
        co_await engine::NextFrame{};
        elapsed += engine::Time::unscaledDeltaTime();
    }
    // The loop can end short of the full change, so the exact total is written here.
    lastCounted_ = current_;
    Write(lastCounted_);
    Shine();
}

void CurrencyCounter::Reflect(engine::Fields<CurrencyCounter>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("shineAnimator", &CurrencyCounter::shineAnimator);
    fields.Field("canvasGroup", &CurrencyCounter::canvasGroup);
    fields.Field("selfRectTransform", &CurrencyCounter::selfRectTransform);
}

}  // namespace gloam
