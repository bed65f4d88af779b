#pragma once

#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/EventParam.h"
#include "game/ui/MultiText.h"
#include "game/ui/ShinyElement.h"

namespace gloam {

// A HUD number of one currency of the wallet: it starts from the wallet at its first frame and then adds the
// signed changes the currency announces, at once for a step of one and counted over 0.15 s of real time
// (so also while the game is paused) for anything larger.
class CurrencyCounter : public engine::Behaviour {
public:
    static constexpr float kCountSeconds = 0.15f;

    engine::Ref<ShinyElement> shineAnimator;
    // Editor references the counter itself does not use.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> selfRectTransform;

    void Add(int amount);

    // The amount the counter was told, and the one on display.
    int current() const { return current_; }
    int lastCounted() const { return lastCounted_; }

    void Start() override;

    static void Reflect(engine::Fields<CurrencyCounter>& fields);

protected:
    virtual MultiText* AmountText() const = 0;
    virtual int WalletAmount() const = 0;
    virtual std::string_view AddedEventName() const = 0;
    virtual bool Shines() const = 0;

private:
    void OnAdded(const EventParam& param);
    void Write(int shown);
    void Shine();
    engine::Routine CountRoutine();

    int current_ = 0;
    int lastCounted_ = 0;
    engine::RoutineHandle countingTween_;
};

}  // namespace gloam
