#pragma once

#include <functional>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Unclamped, so eases may overshoot; rotations go the shortest way.
inline float TweenLerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return Vector2::LerpUnclamped(a, b, t); }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
inline Color TweenLerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
inline Quaternion TweenLerp(Quaternion a, Quaternion b, float t) { return Quaternion::SlerpUnclamped(a, b, t); }

// A tween of one value reached through a getter and a setter.
template <class T>
class ValueTweener final : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweener(const Object* target, Getter get, Setter set, T to, float duration)
        : Tweener(target, duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}

    // Starts from this value instead of the one the property has when the tween begins.
    ValueTweener& From(T from) {
        from_ = from;
        return *this;
    }
    const T& to() const { return to_; }

private:
    void Begin() override {
        if (!from_) from_ = get_();
    }
    void Apply(float t) override { set_(TweenLerp(*from_, to_, t)); }

    Getter get_;
    Setter set_;
    std::optional<T> from_;
    T to_;
};

}  // namespace engine
