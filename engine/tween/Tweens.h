#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/ValueTweener.h"

namespace engine {

class CanvasGroup;
class Image;
class Material;
class RectTransform;
class Transform;

// Makes tweens and hands them to the running Application's TweenSystem; each factory tweens from the
// property's value when the tween begins (after its delay) unless `From` says otherwise.
struct Tweens {
    static std::shared_ptr<ValueTweener<Vector3>> Position(Transform& target, Vector3 to, float duration);
    static std::shared_ptr<ValueTweener<Vector3>> LocalPosition(Transform& target, Vector3 to, float duration);
    static std::shared_ptr<ValueTweener<Vector3>> LocalScale(Transform& target, Vector3 to, float duration);
    static std::shared_ptr<ValueTweener<float>> UniformScale(Transform& target, float to, float duration);
    // The shortest way round.
    static std::shared_ptr<ValueTweener<Quaternion>> LocalRotation(Transform& target, Quaternion to, float duration);
    static std::shared_ptr<ValueTweener<Quaternion>> Rotation(Transform& target, Quaternion to, float duration);

    static std::shared_ptr<ValueTweener<Vector2>> AnchoredPosition(RectTransform& target, Vector2 to, float duration);
    static std::shared_ptr<ValueTweener<Vector2>> SizeDelta(RectTransform& target, Vector2 to, float duration);
    static std::shared_ptr<ValueTweener<float>> Alpha(CanvasGroup& target, float to, float duration);
    static std::shared_ptr<ValueTweener<engine::Color>> ImageColor(Image& target, engine::Color to, float duration);
    static std::shared_ptr<ValueTweener<float>> FillAmount(Image& target, float to, float duration);

    // A named colour of a material, or only its alpha.
    static std::shared_ptr<ValueTweener<engine::Color>> MaterialColor(Material& target, std::string property,
                                                                      engine::Color to, float duration);
    static std::shared_ptr<ValueTweener<float>> MaterialAlpha(Material& target, std::string property, float to,
                                                              float duration);

    // Any value through a getter and a setter; `owner`, when given, ends the tween when it is destroyed.
    template <class T>
    static std::shared_ptr<ValueTweener<T>> Value(std::function<T()> get, std::function<void(T)> set, T to,
                                                  float duration, const Object* owner = nullptr) {
        auto tween = std::make_shared<ValueTweener<T>>(owner, std::move(get), std::move(set), to, duration);
        Start(tween);
        return tween;
    }

private:
    static void Start(std::shared_ptr<Tweener> tween);
};

}  // namespace engine
