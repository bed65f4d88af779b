/*
 * Runs a countdown that starts spawn passes, each of which may put eyes on unoccupied spots up to
 * a limit. Every eye is then driven by its own EyeLife routine, which grows it, places it, waits,
 * shrinks it and hands it back through EyeGone. The spot's occupied flag and the eye count tie the
 * two sides together: SpawnPass raises them and EyeGone lowers them.
 */
#include "game/effects/EyeSpawner.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/effects/EyeFollow.h"
#include "game/effects/MeshVertexSpots.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/GlideExtensions.h"

namespace gloam {

void EyeSpawner::Start() {
    BatchUpdateBehavior::Start();
    picks_.Seed(engine::Application::Current().options().seed ^ 0xe7e5u);
    spawnCounter_ = spawnInterval.amount();
}

void EyeSpawner::BatchUpdate() {
    // The check comes before the subtraction, so a pass runs on the update after the counter
    // reaches zero. Time past zero is dropped, not carried into the next interval.
    if (spawnCounter_ <= 0.0f) {
        spawnCounter_ = spawnInterval.amount();
        SpawnPass();
    }
    spawnCounter_ -= engine::Time::deltaTime();
}

void EyeSpawner::SpawnPass() {
    const VertexSpots* surface = spots.Get();
    if (surface == nullptr || eyePrefab.Get() == nullptr) return;
    // With a limit of 3 and 1 eye alive, room is 2. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp does not allow, when the limit is negative.
    const int room = std::clamp(maxEyesActiveCount - currentEyes_, 0, std::max(maxEyesActiveCount, 0));
    const int count = std::min(room, static_cast<int>(surface->spots.size()));
    for (int i = 0; i < count; ++i) {
        // The draw is scaled to 0 to 100, both ends included, so a chance of 100 never skips. A
        // failed roll still uses up one of this pass's tries.
        const float roll = static_cast<float>(picks_.NextUInt() / 4294967295.0) * 100.0f;
        if (spawnChance < roll) continue;
        std::shared_ptr<MeshSpot> spot = FreeSpot();
        // With no spot left, the remaining tries would fail too, so the pass ends.
        if (spot == nullptr) return;
        // Taken before the next try, so one pass cannot put two eyes on the same spot.
        spot->occupied = true;
        engine::GameObject& eye = engine::Instantiate(*eyePrefab);
        ++currentEyes_;
        CoroutineRunner::Instance()->StartRoutine(EyeLife(*this, eye, spot));
    }
}

// Reads spots without a check, so the caller must have made sure it is set. The empty case returns
// before the modulo, which would otherwise divide by zero.
std::shared_ptr<MeshSpot> EyeSpawner::FreeSpot() {
    std::vector<std::shared_ptr<MeshSpot>> free;
    for (const std::shared_ptr<MeshSpot>& spot : spots->spots) {
        if (!spot->occupied) free.push_back(spot);
    }
    if (free.empty()) return nullptr;
    return free[picks_.NextUInt() % free.size()];
}

void EyeSpawner::Place(engine::GameObject& eye, const std::shared_ptr<MeshSpot>& spot) {
    eye.transform().SetParent(transform());
    const auto* still = dynamic_cast<const MeshVertexSpots*>(spots.Get());
    // Any surface other than a MeshVertexSpots gets a follower that reads the shared spot every
    // late frame. On a static mesh one placement is enough.
    if (still == nullptr) {
        auto& follow = eye.AddComponent<EyeFollow>();
        follow.origin = transform();
        follow.spot = spot;
        return;
    }
    // On the mesh where the spot is, looking out along it from the mesh's centre.
    const engine::Transform* mesh = still->selfTransform.Get();
    if (mesh == nullptr) return;
    const engine::Vector3 outward = mesh->TransformDirection(spot->point);
    eye.transform().SetPosition(mesh->TransformPoint(spot->point));
    if (outward.sqrMagnitude() > 0.0f) eye.transform().SetRotation(engine::Quaternion::LookRotation(outward));
}

void EyeSpawner::EyeGone(MeshSpot& spot, engine::GameObject& eye) {
    spot.occupied = false;
    engine::Object::Destroy(eye);
    currentEyes_ = std::max(currentEyes_ - 1, 0);
}

// Runs on the CoroutineRunner and not on the spawner, so either object may be gone after a wait.
// That is why both references are looked up again after the waits, before they are used.
engine::Routine EyeSpawner::EyeLife(engine::Ref<EyeSpawner> spawner, engine::Ref<engine::GameObject> eye,
                                    std::shared_ptr<MeshSpot> spot) {
    if (spawner.Get() == nullptr || eye.Get() == nullptr) co_return;
    eye->SetActive(true);
    eye->transform().SetLocalScale(engine::Vector3::zero());
    const float size = spawner->randomizeScale.amount();
    auto grow = engine::Tweens::LocalScale(eye->transform(), engine::Vector3::one() * size, spawner->SpawnDuration());
    if (spawner->spawnCSS != nullptr) GlideExtensions::SetCSS(grow, *spawner->spawnCSS);
    spawner->Place(*eye, spot);
    // Counted from the start of the growth: with a duration of 5 and a growth of 1, the eye stands
    // at full size for about 4 seconds.
    co_await engine::WaitForSeconds{spawner->eyeDuration.amount()};
    if (spawner.Get() == nullptr || eye.Get() == nullptr) co_return;
    // Kept in a variable because each call may roll a new duration, and the wait below must match
    // the tween.
    const float shrinkFor = spawner->SpawnDuration();
    auto shrink = engine::Tweens::LocalScale(eye->transform(), engine::Vector3::zero(), shrinkFor);
    if (spawner->spawnCSS != nullptr) GlideExtensions::SetCSS(shrink, *spawner->spawnCSS);
    co_await engine::WaitForSeconds{shrinkFor};
    co_await engine::NextFrame{};
    if (spawner.Get() == nullptr || eye.Get() == nullptr) co_return;
    spawner->EyeGone(*spot, *eye);
}

void EyeSpawner::Reflect(engine::Fields<EyeSpawner>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("spots", &EyeSpawner::spots);
    fields.Field("maxEyesActiveCount", &EyeSpawner::maxEyesActiveCount);
    fields.Field("eyeDuration", &EyeSpawner::eyeDuration);
    fields.Field("spawnInterval", &EyeSpawner::spawnInterval);
    fields.Field("spawnChance", &EyeSpawner::spawnChance);
    fields.Field("randomizeScale", &EyeSpawner::randomizeScale);
    fields.Field("eyePrefab", &EyeSpawner::eyePrefab);
    fields.Field("spawnCSS", &EyeSpawner::spawnCSS);
}

}  // namespace gloam
