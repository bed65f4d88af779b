#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/PlayableTween.h"
#include "game/ui/TrapezoidElement.h"

namespace gloam {

// A difficulty button that rises when chosen and lowers when the other one is: its height grows between the
// two heights of `sizeDeltaY` while its trapezoid's skew flips at the middle of the curve. The screen
// cascade's plays leave it alone.
class BTNGameDifficultyTween final : public PlayableTween {
public:
    engine::Ref<TrapezoidElement> trapezoid;
    engine::Ref<engine::RectTransform> rect;
    // x: the height lowered, y: raised.
    engine::Vector2 sizeDeltaY{175.0f, 200.0f};

    bool raised() const;
    void ToUpperInstant();
    void ToLowerInstant();
    // False, starting nothing, when already there.
    bool ToUpper(OnDone onDone = nullptr);
    bool ToLower(OnDone onDone = nullptr);

    void Play(OnDone) override {}
    void Play(float, float, OnDone onDone) override { Play(std::move(onDone)); }
    void PlayReverse(OnDone) override {}
    void PlayReverse(float, float, OnDone onDone) override { PlayReverse(std::move(onDone)); }

    static void Reflect(engine::Fields<BTNGameDifficultyTween>& fields);

private:
    void SetHeight(float height);
    void SetSkew(float angle, bool inverted);
    static engine::Routine Animate(engine::Ref<BTNGameDifficultyTween> self, bool up);
};

}  // namespace gloam
