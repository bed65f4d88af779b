/*
 * Runs a single eased sweep of a texture offset. Play hands a routine to the shared runner, which
 * lets it outlast its own object being switched off. The routine sets the start offset, waits out
 * the delay, steps once per frame and ends exactly on `to`. It holds the component by reference
 * and checks it after every wait, since the component may be destroyed in between.
 */
#include "game/effects/UVOneShotAnimator.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyQuery.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {

void UVOneShotAnimator::Play() {
    engine::Ref<CoroutineRunner> runner = CoroutineRunner::Instance();
    if (runner) runner->StartRoutine(Run(engine::Ref<UVOneShotAnimator>(this)));
}

void UVOneShotAnimator::Update() {
    // A player's key must never set off an effect in a shipped game.
    if (!engine::Application::Current().isDebugBuild()) return;
    if (engine::KeyQuery::WasPressedThisFrame(kDebugPlayKey)) Play();
}

void UVOneShotAnimator::SetOffset(engine::Vector2 offset) {
    engine::Renderer* renderer = rend.Get();
    if (renderer == nullptr) return;
    if (engine::Material* material = renderer->material()) material->SetTextureOffset(textureName, offset);
}

engine::Routine UVOneShotAnimator::Run(engine::Ref<UVOneShotAnimator> self) {
    if (!self) co_return;
    // Set before the delay, so an object already visible shows the start offset while it waits.
    self->SetOffset(self->from);
    if (self->delay > 0.0f) {
        co_await engine::WaitForSeconds{self->delay};
        if (!self) co_return;
    }
    if (self->toggleActive) self->gameObject().SetActive(true);
    float t = 0.0f;
    float k = 0.0f;
    // With a duration of 1 and frames of 0.25 s, offsets are drawn at t = 0, 0.25, 0.5, 0.75 and
    // 1; at 1.25 the loop ends.
    while (t <= self->duration) {
        self->SetOffset(self->from + (self->to - self->from) * k);
        co_await engine::NextFrame{};
        if (!self) co_return;
        t += engine::Time::deltaTime();
        // A duration of 0 would divide by zero; k then stays 0, so `from` is shown until time
        // advances, then `to`.
        if (self->duration > 0.0f) k = self->ease.Evaluate(t / self->duration);
    }
    // The last step may fall short of the end, or the curve may not finish at 1, so the end offset
    // is set outright.
    self->SetOffset(self->to);
    if (self->toggleActive) self->gameObject().SetActive(false);
}

void UVOneShotAnimator::Reflect(engine::Fields<UVOneShotAnimator>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("textureName", &UVOneShotAnimator::textureName);
    fields.Field("rend", &UVOneShotAnimator::rend);
    fields.Field("from", &UVOneShotAnimator::from);
    fields.Field("to", &UVOneShotAnimator::to);
    fields.Field("delay", &UVOneShotAnimator::delay);
    fields.Field("duration", &UVOneShotAnimator::duration);
    fields.Field("ease", &UVOneShotAnimator::ease);
    fields.Field("toggleActive", &UVOneShotAnimator::toggleActive);
}

}  // namespace gloam
