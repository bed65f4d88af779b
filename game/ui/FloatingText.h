#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/AmountFloatVar.h"
#include "game/ui/MultiText.h"

namespace gloam {

class FloatingTextCSS;

// A pooled world-space label that drifts away from a point and fades, then goes back to the pool by
// deactivating itself. Its show runs on the shared routine host.
class FloatingText final : public engine::Behaviour {
public:
    engine::Ref<MultiText> text;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    // Full opening angle of the drift cone of Show, in degrees.
    float directionConeAngle = 60.0f;
    // Radius of the horizontal jitter of Show's start point.
    float randomPositionInfluence = 0.25f;
    AmountFloatVar floatingDistance;
    AmountFloatVar floatingDuration;
    engine::AnimationCurve floatingEase = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve fadeEase = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 1.0f);

    // Styles the label and sets its message, wrapped by the style's wrapper when both are given.
    void Apply(const FloatingTextCSS& css, const std::string& msg);
    // Drifts in a random direction inside the cone about world up, from a point jittered around `origin`.
    void Show(engine::Vector3 origin, float delay, bool useUnscaledTime);
    // Rises straight up from `origin`.
    void ShowAsStatus(engine::Vector3 origin, float delay, bool useUnscaledTime);
    void ShowText(engine::Vector3 origin, engine::Vector3 direction, float delay, bool useUnscaledTime);

    static void Reflect(engine::Fields<FloatingText>& fields);

private:
    static engine::Routine ShowRoutine(engine::Ref<FloatingText> label, engine::Vector3 start, engine::Vector3 direction,
                                       float delay, bool useUnscaledTime);
    void Place(engine::Vector3 position, float alpha);

    engine::RoutineHandle show_;
};

}  // namespace gloam
