/*
 * Fires keys on an object's Animator as the play's time passes them. A play gets its own player,
 * whose Advance picks the keys of the step and passes them to ApplyKey, which chooses the animator
 * call by kind. The player has no end step of its own to put parameters back.
 */
#include "engine/timeline/AnimatorTrack.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

void ApplyKey(Animator& animator, const AnimatorKey& key) {
    switch (key.kind) {
        case AnimatorKeyKind::Trigger: animator.SetTrigger(key.name); return;
        case AnimatorKeyKind::Bool: animator.SetBool(key.name, key.value != 0.0f); return;
        case AnimatorKeyKind::Float: animator.SetFloat(key.name, key.value); return;
        // Rounds to the nearest integer, halves away from zero: 2.5 gives 3 and -2.5 gives -3,
        // where a plain cast would give 2 and -2.
        case AnimatorKeyKind::Integer: animator.SetInteger(key.name, static_cast<int>(std::lround(key.value))); return;
        case AnimatorKeyKind::State: animator.Play(key.name, key.layer); return;
    }
}

class AnimatorPlayer final : public TrackPlayer {
public:
    AnimatorPlayer(const AnimatorTrack& track, GameObject& bound) : track_(track), bound_(bound) {}

    void Advance(double from, double to) override {
        GameObject* object = bound_.Get();
        Animator* animator = object != nullptr ? object->GetComponent<Animator>() : nullptr;
        // The animator is looked up anew at each step; keys passed while there is none are
        // dropped, not kept for later.
        if (animator == nullptr) return;
        ForEachKeyIn(track_.keys, from, to, [animator](const AnimatorKey& key) { ApplyKey(*animator, key); });
    }

private:
    const AnimatorTrack& track_;
    Ref<GameObject> bound_;
};

}  // namespace

void AnimatorKey::Reflect(Fields<AnimatorKey>& fields) {
    fields.Field("time", &AnimatorKey::time);
    fields.Field("kind", &AnimatorKey::kind);
    fields.Field("name", &AnimatorKey::name);
    fields.Field("value", &AnimatorKey::value);
    fields.Field("layer", &AnimatorKey::layer);
}

std::unique_ptr<TrackPlayer> AnimatorTrack::CreatePlayer(GameObject& bound) const {
    return std::make_unique<AnimatorPlayer>(*this, bound);
}

void AnimatorTrack::Reflect(Fields<AnimatorTrack>& fields) {
    fields.Base<TimelineTrack>();
    fields.Field("keys", &AnimatorTrack::keys);
}

}  // namespace engine
