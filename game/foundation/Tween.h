#pragma once

#include <functional>
#include <optional>

#include "engine/assets/EnumDescription.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace gloam {

class EaseCSS;
class ShakeCSS;

// The game's tweens, each a routine that has not started yet: start it on its owner or on the shared
// CoroutineRunner. A tween waits its delay, sets its start value, waits its delay before animation, sets
// the eased value every frame while its counter is at most the duration, sets the end value, then calls
// onDone. Stopping it leaves the value where it is and never calls onDone; a destroyed target ends it
// with an error. `UDT` forms run on real time, `SDT` forms on scaled time.
struct Tween {
    enum class ShakeType : int { POS = 2, ROT = 4, SCALE = 8 };
    friend constexpr ShakeType operator|(ShakeType a, ShakeType b) {
        return static_cast<ShakeType>(static_cast<int>(a) | static_cast<int>(b));
    }
    static constexpr bool Has(ShakeType flags, ShakeType flag) {
        return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
    }

    using OnDone = std::function<void()>;
    using Ease = std::optional<engine::AnimationCurve>;
    template <class T>
    using Ref = engine::Ref<T>;
    using Routine = engine::Routine;

    static float WrapT(float t, bool reverse) { return reverse ? 1.0f - t : t; }
    static engine::Vector3 GetSimpleBezierPoint3(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
    static engine::Vector3 GetSimpleBezierPoint4(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                                 engine::Vector3 p3, float t);

    // A canvas group's alpha.
    static Routine CanvasGroupAlpha(Ref<engine::CanvasGroup> target, float from, float to, EaseCSS& css, bool reverse,
                                    OnDone onDone = nullptr);
    static Routine CanvasGroupAlpha(Ref<engine::CanvasGroup> target, float from, float to, float duration, float delay,
                                    float delayBeforeAnimation, bool useUnscaledDeltaTime, Ease ease, bool reverse,
                                    OnDone onDone = nullptr);
    static Routine CanvasGroupAlphaUDT(Ref<engine::CanvasGroup> target, float from, float to, float duration,
                                       float delay, float delayBeforeAnimation, Ease ease, bool reverse, OnDone onDone);
    static Routine CanvasGroupAlphaSDT(Ref<engine::CanvasGroup> target, float from, float to, float duration,
                                       float delay, float delayBeforeAnimation, Ease ease, bool reverse, OnDone onDone);

    // A transform's local scale.
    static Routine TransformScale(Ref<engine::Transform> target, engine::Vector3 from, engine::Vector3 to, EaseCSS& css,
                                  bool reverse, OnDone onDone = nullptr);
    static Routine TransformScale(Ref<engine::Transform> target, engine::Vector3 from, engine::Vector3 to,
                                  float duration, float delay, float delayBeforeAnimation, bool useUnscaledDeltaTime,
                                  Ease ease, bool reverse, OnDone onDone = nullptr);
    static Routine TransformScaleUDT(Ref<engine::Transform> target, engine::Vector3 from, engine::Vector3 to,
                                     float duration, float delay, float delayBeforeAnimation, Ease ease, bool reverse,
                                     OnDone onDone);
    static Routine TransformScaleSDT(Ref<engine::Transform> target, engine::Vector3 from, engine::Vector3 to,
                                     float duration, float delay, float delayBeforeAnimation, Ease ease, bool reverse,
                                     OnDone onDone);

    // A UI rectangle's anchored position.
    static Routine RectTransformAnchoredPosition(Ref<engine::RectTransform> target, engine::Vector2 from,
                                                 engine::Vector2 to, EaseCSS& css, bool reverse,
                                                 OnDone onDone = nullptr);
    static Routine RectTransformAnchoredPosition(Ref<engine::RectTransform> target, engine::Vector2 from,
                                                 engine::Vector2 to, float duration, float delay,
                                                 float delayBeforeAnimation, bool useUnscaledDeltaTime, Ease ease,
                                                 bool reverse, OnDone onDone = nullptr);
    static Routine RectTransformAnchoredPositionUDT(Ref<engine::RectTransform> target, engine::Vector2 from,
                                                    engine::Vector2 to, float duration, float delay,
                                                    float delayBeforeAnimation, Ease ease, bool reverse, OnDone onDone);
    static Routine RectTransformAnchoredPositionSDT(Ref<engine::RectTransform> target, engine::Vector2 from,
                                                    engine::Vector2 to, float duration, float delay,
                                                    float delayBeforeAnimation, Ease ease, bool reverse, OnDone onDone);

    // A whole UI rectangle between two reference rectangles, followed as they move: anchored position and
    // local scale linearly, world rotation spherically.
    static Routine RectTransformation(Ref<engine::RectTransform> target, Ref<engine::RectTransform> from,
                                      Ref<engine::RectTransform> to, EaseCSS& css, bool reverse,
                                      OnDone onDone = nullptr);
    static Routine RectTransformation(Ref<engine::RectTransform> target, Ref<engine::RectTransform> from,
                                      Ref<engine::RectTransform> to, float duration, float delay,
                                      float delayBeforeAnimation, bool useUnscaledDeltaTime, Ease ease, bool reverse,
                                      OnDone onDone = nullptr);
    static Routine RectTransformationUDT(Ref<engine::RectTransform> target, Ref<engine::RectTransform> from,
                                         Ref<engine::RectTransform> to, float duration, float delay,
                                         float delayBeforeAnimation, Ease ease, bool reverse, OnDone onDone);
    static Routine RectTransformationSDT(Ref<engine::RectTransform> target, Ref<engine::RectTransform> from,
                                         Ref<engine::RectTransform> to, float duration, float delay,
                                         float delayBeforeAnimation, Ease ease, bool reverse, OnDone onDone);

    // A random shake of local position, rotation or scale whose amplitude follows the eased time; the
    // shaken properties are put back at the end.
    static Routine Shake(Ref<engine::Transform> transform, ShakeCSS& css, bool reverse, OnDone onDone = nullptr);
    static Routine Shake(Ref<engine::Transform> transform, engine::Vector3 magnitude, ShakeType shakeType,
                         bool useLocalTransformValues, int frameModuo, float duration, float delay,
                         float delayBeforeAnimation, bool useUnscaledDeltaTime, Ease ease, bool reverse,
                         OnDone onDone = nullptr);
    static Routine ShakeUDT(Ref<engine::Transform> transform, engine::Vector3 magnitude, ShakeType shakeType,
                            bool useLocalTransformValues, int frameModuo, float duration, float delay,
                            float delayBeforeAnimation, Ease ease, bool reverse, OnDone onDone);
    static Routine ShakeSDT(Ref<engine::Transform> transform, engine::Vector3 magnitude, ShakeType shakeType,
                            bool useLocalTransformValues, int frameModuo, float duration, float delay,
                            float delayBeforeAnimation, Ease ease, bool reverse, OnDone onDone);

    // Timing of one tween run.
    struct Timing {
        float duration;
        float delay;
        float delayBeforeAnimation;
        bool unscaled;
    };
    // Rolls a style's times, in the order duration, delay, delay before animation.
    static Timing Roll(EaseCSS& css);

private:
    struct ShakeSettings {
        engine::Vector3 magnitude;
        ShakeType type;
        bool useLocalTransformValues;
        int frameModuo;
    };

    // The routine of every value kind; `apply` sets the value for an interpolation factor.
    static Routine Animate(std::function<void(float)> apply, Timing timing, Ease ease, bool reverse, OnDone onDone);
    static Routine ShakeRoutine(Ref<engine::Transform> transform, ShakeSettings settings, Timing timing, Ease ease,
                                bool reverse, OnDone onDone);
};

inline engine::EnumDescription<Tween::ShakeType> ReflectEnum(Tween::ShakeType) {
    return {"ShakeType",
            {{"POS", Tween::ShakeType::POS}, {"ROT", Tween::ShakeType::ROT}, {"SCALE", Tween::ShakeType::SCALE}},
            true};
}

}  // namespace gloam
