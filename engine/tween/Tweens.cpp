/*
 * Builds property tweens out of a getter, a setter and an owner. Each factory wraps its target in
 * two small lambdas and passes them to Value, which creates the tween, registers it through Start
 * and returns it for further setup. The lambdas hold plain pointers, so the target is also given
 * as the owner: its handle is checked before each step, and a tween whose target is destroyed ends
 * without calling them.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Material.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Needs a current Application. The tween is registered before the caller has it, yet setters
// chained on the result still count in full, because a tween does not move in the frame it was
// made.
void Tweens::Start(std::shared_ptr<Tweener> tween) { Application::Current().GetService<TweenSystem>().Add(std::move(tween)); }

std::shared_ptr<ValueTweener<Vector3>> Tweens::Position(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    // The value type is spelled out because it cannot be deduced from lambdas passed as
    // std::function parameters.
    return Value<Vector3>([t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, to, duration, t);
}

std::shared_ptr<ValueTweener<Vector3>> Tweens::LocalPosition(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    return Value<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, to,
                          duration, t);
}

std::shared_ptr<ValueTweener<Vector3>> Tweens::LocalScale(Transform& target, Vector3 to, float duration) {
    Transform* t = &target;
    return Value<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, to, duration,
                          t);
}

// Starts from the x scale alone and writes it to all three axes. A target at (1, 2, 3) therefore
// loses its y and z proportions on the first step, and runs from 1 to the end value on every axis.
std::shared_ptr<ValueTweener<float>> Tweens::UniformScale(Transform& target, float to, float duration) {
    Transform* t = &target;
    return Value<float>([t] { return t->localScale().x; }, [t](float s) { t->SetLocalScale({s, s, s}); }, to,
                        duration, t);
}

std::shared_ptr<ValueTweener<Quaternion>> Tweens::LocalRotation(Transform& target, Quaternion to, float duration) {
    Transform* t = &target;
    return Value<Quaternion>([t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }, to,
                             duration, t);
}

std::shared_ptr<ValueTweener<Quaternion>> Tweens::Rotation(Transform& target, Quaternion to, float duration) {
    Transform* t = &target;
    return Value<Quaternion>([t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, to, duration,
                             t);
}

// The anchored position is a plain member, so the tween assigns it directly, without a setter
// call.
std::shared_ptr<ValueTweener<Vector2>> Tweens::AnchoredPosition(RectTransform& target, Vector2 to, float duration) {
    RectTransform* r = &target;
    return Value<Vector2>([r] { return r->anchoredPosition; }, [r](Vector2 v) { r->anchoredPosition = v; }, to,
                          duration, r);
}

std::shared_ptr<ValueTweener<Vector2>> Tweens::SizeDelta(RectTransform& target, Vector2 to, float duration) {
    RectTransform* r = &target;
    return Value<Vector2>([r] { return r->sizeDelta; }, [r](Vector2 v) { r->sizeDelta = v; }, to, duration, r);
}

std::shared_ptr<ValueTweener<float>> Tweens::Alpha(CanvasGroup& target, float to, float duration) {
    CanvasGroup* g = &target;
    return Value<float>([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration, g);
}

std::shared_ptr<ValueTweener<Color>> Tweens::ImageColor(Image& target, engine::Color to, float duration) {
    Image* i = &target;
    return Value<engine::Color>([i] { return i->color(); }, [i](engine::Color c) { i->SetColor(c); }, to, duration, i);
}

// No range is enforced here; an ease may leave [0, 1], and any limit on the fill is up to
// SetFillAmount.
std::shared_ptr<ValueTweener<float>> Tweens::FillAmount(Image& target, float to, float duration) {
    Image* i = &target;
    return Value<float>([i] { return i->fillAmount(); }, [i](float f) { i->SetFillAmount(f); }, to, duration, i);
}

std::shared_ptr<ValueTweener<Color>> Tweens::MaterialColor(Material& target, std::string property, engine::Color to,
                                                           float duration) {
    Material* m = &target;
    // The name is resolved to an id once, so that the lambdas carry an int and no step repeats the
    // lookup.
    int id = Shader::PropertyToID(property);
    return Value<engine::Color>([m, id] { return m->GetColor(id); }, [m, id](engine::Color c) { m->SetColor(id, c); },
                                to, duration, m);
}

std::shared_ptr<ValueTweener<float>> Tweens::MaterialAlpha(Material& target, std::string property, float to,
                                                           float duration) {
    Material* m = &target;
    int id = Shader::PropertyToID(property);
    return Value<float>(
        [m, id] { return m->GetColor(id).a; },
        [m, id](float a) {
            // The colour is read afresh at each step and only its alpha replaced, so changes made
            // to red, green or blue while the tween runs are kept. Caching the colour at the start
            // would undo them.
            engine::Color c = m->GetColor(id);
            c.a = a;
            m->SetColor(id, c);
        },
        to, duration, m);
}

}  // namespace engine
