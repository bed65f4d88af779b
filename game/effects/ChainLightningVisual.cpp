/*
 * Strings lightning bolts between two objects and then removes itself. Show starts Follow on the
 * shared CoroutineRunner, and Follow has HoldEnds place the bolts' end objects each frame until
 * the time is up. A copy serves for one Show, since its game object is destroyed afterwards, or at
 * once when visual effects are off.
 */
#include "game/effects/ChainLightningVisual.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {

void ChainLightningVisual::Show(engine::Ref<engine::GameObject> targetA, engine::Ref<engine::GameObject> targetB) {
    // Without effects the copy has nothing to show.
    if (!engine::QualitySettings::VisualEffectsOn()) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    gameObject().SetActive(true);
    CoroutineRunner::Instance()->StartRoutine(Follow(Self(this), targetA, targetB));
}

void ChainLightningVisual::HoldEnds(const engine::GameObject* targetA, const engine::GameObject* targetB) {
    // The raise is along world up, so a tilted target does not swing the bolt's end sideways.
    const engine::Vector3 raise = engine::Vector3::up() * height;
    for (const auto& bolt : bolts) {
        engine::LightningBolt* shown = bolt.Get();
        if (shown == nullptr) continue;
        engine::GameObject* start = shown->startObject.Get();
        engine::GameObject* end = shown->endObject.Get();
        if (targetA != nullptr && start != nullptr) start->transform().SetPosition(targetA->transform().position() + raise);
        if (targetB != nullptr && end != nullptr) end->transform().SetPosition(targetB->transform().position() + raise);
    }
}

engine::Routine ChainLightningVisual::Follow(Self self, engine::Ref<engine::GameObject> targetA,
                                             engine::Ref<engine::GameObject> targetB) {
    float shown = 0.0f;
    // Time is added after the ends are placed and the limit is included: frames of 0.25 seconds
    // place them at 0, 0.25, 0.5, 0.75 and 1.
    while (shown <= 1.0f) {
        if (!self) co_return;
        // The targets are looked up again each frame because either may vanish during the wait.
        self->HoldEnds(targetA.Get(), targetB.Get());
        shown += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    if (self) engine::Object::Destroy(&self->gameObject());
}

void ChainLightningVisual::Reflect(engine::Fields<ChainLightningVisual>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("height", &ChainLightningVisual::height);
    fields.Field("bolts", &ChainLightningVisual::bolts);
}

}  // namespace gloam
