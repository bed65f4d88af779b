/*
 * Fades a world marker in and out with the hero's distance, and loops a grow-and-shrink pulse on
 * request. Awake must run first: it caches the hero, the squared radius and the pulse sizes, and
 * seeds the range trigger that BatchUpdate then feeds. The trigger's two callbacks start the
 * fades, while Play and Stop work independently of range through the `isPlaying_` flag.
 */
#include "game/ui/RegionIndicatorUX.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/Tween.h"

namespace gloam {

void RegionIndicatorUX::Awake() {
    defaultScale = transform().localScale();
    if (TransformScaleTween* pulse = tween.Get()) {
        // The pulse is relative to the authored size: a rest scale of 2 with a factor of 1.25
        // grows to 2.5.
        pulse->from = defaultScale;
        pulse->to = defaultScale * scaleFactor;
    }
    playerCharacter_ = engine::Ref<PlayerCharacter>(engine::FindObjectOfType<PlayerCharacter>());
    // Squared once so the distance test needs no square root: a radius of 10 is compared as 100.
    // Later changes to `radiusToFadeIn` have no effect.
    sqrRadiusToFadeIn_ = radiusToFadeIn * radiusToFadeIn;
    const bool near = HeroWithinRadius();
    // The trigger is seeded before its callbacks are added, because assigning a new one afterwards
    // would discard them. The starting alpha is set directly below instead of by a fade.
    inRange_ = TriggerBool(near);
    inRange_.onTrue.Add([this] { Fade(1.0f); });
    inRange_.onFalse.Add([this] { Fade(0.0f); });
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->SetAlpha(near ? 1.0f : 0.0f);
}

void RegionIndicatorUX::BatchUpdate() {
    if (engine::Time::frameCount() % frameCount != 0) return;
    inRange_.SetValue(HeroWithinRadius());
}

bool RegionIndicatorUX::HeroWithinRadius() const {
    const PlayerCharacter* hero = playerCharacter_.Get();
    // Without a hero the marker counts as out of range, so it fades out.
    if (hero == nullptr) return false;
    return (hero->transform().position() - transform().position()).sqrMagnitude() < sqrRadiusToFadeIn_;
}

void RegionIndicatorUX::Fade(float to) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr || fadeCSS == nullptr) return;
    // The previous fade is stopped first, so that two routines never write the same alpha. The new
    // one starts from the current alpha, which avoids a jump when the hero turns back midway.
    CoroutineRunner::Instance()->StopCoroutineHandle(fade_);
    fade_ = CoroutineRunner::Instance()->StartRoutine(
        Tween::CanvasGroupAlpha(engine::Ref<engine::CanvasGroup>(*group), group->alpha(), to, *fadeCSS, false));
}

void RegionIndicatorUX::Play() {
    isPlaying_ = true;
    TransformScaleTween* pulse = tween.Get();
    if (pulse == nullptr) return;
    // The callbacks hold a Ref and look the marker up again, since it may be destroyed during a
    // cycle.
    engine::Ref<RegionIndicatorUX> self(this);
    pulse->Play([self] {
        RegionIndicatorUX* marker = self.Get();
        TransformScaleTween* grown = marker != nullptr ? marker->tween.Get() : nullptr;
        if (grown == nullptr) return;
        grown->PlayReverse([self] {
            // The flag is tested only after the shrink, which is why Stop can just clear it.
            if (RegionIndicatorUX* rested = self.Get(); rested != nullptr && rested->isPlaying_) rested->Play();
        });
    });
}

void RegionIndicatorUX::Stop() { isPlaying_ = false; }

void RegionIndicatorUX::Reflect(engine::Fields<RegionIndicatorUX>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("scaleFactor", &RegionIndicatorUX::scaleFactor);
    fields.Field("tween", &RegionIndicatorUX::tween);
    fields.Field("canvasGroup", &RegionIndicatorUX::canvasGroup);
    fields.Field("radiusToFadeIn", &RegionIndicatorUX::radiusToFadeIn);
    fields.Field("fadeCSS", &RegionIndicatorUX::fadeCSS);
}

}  // namespace gloam
