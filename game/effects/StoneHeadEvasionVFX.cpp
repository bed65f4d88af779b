/*
 * Plays a dodge effect whose ghosts take the shape of the head on show. Start launches a routine
 * that waits for the random choice, then follows it from the randomiser to the head's mesh and
 * gives that mesh to each ghost's renderer. Play, called per dodge, restarts the main ghost and
 * tilts the side ghosts with tweens.
 */
#include "game/effects/StoneHeadEvasionVFX.h"

#include "engine/assets/Reflection.h"
#include "engine/core/VisualRandom.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"

namespace gloam {
namespace {
constexpr float kTiltSeconds = 0.43f;
}  // namespace

void StoneHeadEvasionVFX::Start() { StartRoutine(TakeChosenHead()); }

// A frame later, so that the randomiser has picked the head.
engine::Routine StoneHeadEvasionVFX::TakeChosenHead() {
    co_await engine::NextFrame{};
    RandomizeVisualGameObject* randomizer = headRandomizer.Get();
    // Any missing link, from the randomiser to its chosen look or that look's mesh filter, ends in
    // null, and the ghosts then keep the meshes they had.
    engine::GameObject* head = randomizer != nullptr ? randomizer->activeVisual.Get() : nullptr;
    const auto* filter = head != nullptr ? head->GetComponent<engine::MeshFilter>() : nullptr;
    if (filter != nullptr && filter->sharedMesh) DrawGhostsAs(filter->sharedMesh);
}

void StoneHeadEvasionVFX::DrawGhostsAs(const std::shared_ptr<engine::Mesh>& head) {
    auto draw = [&head](engine::ParticleSystem* ghost) {
        auto* drawer = ghost != nullptr ? ghost->GetComponent<engine::ParticleSystemRenderer>() : nullptr;
        if (drawer != nullptr) drawer->SetMeshes({head});
    };
    draw(mainGhost.Get());
    for (const auto& ghost : sideGhosts) draw(ghost.Get());
}

void StoneHeadEvasionVFX::Play() {
    if (!engine::QualitySettings::VisualEffectsOn()) return;
    if (engine::ParticleSystem* ghost = mainGhost.Get()) {
        // Stopping first makes a dodge that follows quickly start the ghost anew.
        ghost->Stop();
        ghost->Play();
    }
    // Both angles are drawn once per dodge and shared by all side ghosts, so neighbours mirror
    // each other.
    const float a = engine::VisualRandom::Range(ghostRotationRange.x, ghostRotationRange.y);
    const float b = engine::VisualRandom::Range(ghostRotationRange.x, ghostRotationRange.y);
    float side = 1.0f;
    for (const auto& ghost : sideGhosts) {
        engine::ParticleSystem* shown = ghost.Get();
        if (shown == nullptr) continue;
        engine::Transform& turned = shown->transform();
        // Each tilt starts upright, whatever angle the last dodge left.
        turned.SetLocalRotation(engine::Quaternion::identity());
        // With a = 20 and b = 16, the first ghost turns to (20, 0, 16), the second to (-20, 0,
        // -16) and the third like the first.
        engine::Tweens::LocalRotation(turned, engine::Quaternion::Euler(a * side, 0.0f, b * side), kTiltSeconds)
            ->SetEase(ghostRotationEase);
        // Flipped only after a ghost that exists, so a missing entry doesn't break the
        // alternation.
        side = -side;
    }
}

void StoneHeadEvasionVFX::Reflect(engine::Fields<StoneHeadEvasionVFX>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("mainGhost", &StoneHeadEvasionVFX::mainGhost);
    fields.Field("sideGhosts", &StoneHeadEvasionVFX::sideGhosts);
    fields.Field("ghostRotationEase", &StoneHeadEvasionVFX::ghostRotationEase);
    fields.Field("ghostRotationRange", &StoneHeadEvasionVFX::ghostRotationRange);
    fields.Field("headRandomizer", &StoneHeadEvasionVFX::headRandomizer);
}

}  // namespace gloam
