#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/effects/IFreezeFrame.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/EventParam.h"
#include "game/foundation/MonoSingleton.h"

namespace gloam {

// The hit-stop: drops the game's time scale to `timeScale` at once and eases it back to 1 along a style's curve
// on real time. A new freeze replaces the running one. The level's pause wins over it: while the level is
// paused the freeze leaves the time scale alone, and a freeze that ends during the pause leaves it paused.
class FreezeFrame final : public MonoSingleton<FreezeFrame>, public IFreezeFrame {
public:
    float timeScale = 0.1f;
    // The style of a Play given none.
    std::shared_ptr<EaseCSS> css;

    void Play(const EaseCSS* ease) override;
    bool isFreezing() const { return freeze_.IsRunning(); }

    void PostAwake() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<FreezeFrame>& fields);

private:
    // The style's timing and curve are copies: the freeze rolls them, and the caller's style may go first.
    engine::Routine Freeze(AmountFloatVar delay, AmountFloatVar duration, engine::AnimationCurve curve);
    void SetTimeScale(float scale) const;
    void OnGameplayIsPaused(const EventParam&) { paused_ = true; }
    void OnGameplayIsUnpaused(const EventParam&) { paused_ = false; }

    engine::RoutineHandle freeze_;
    bool paused_ = false;
};

}  // namespace gloam
