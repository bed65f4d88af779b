#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/effects/MeshSpot.h"
#include "game/effects/VertexSpots.h"
#include "game/foundation/AmountFloatVar.h"
#include "game/foundation/BatchUpdateBehavior.h"
#include "game/foundation/EaseCSS.h"

namespace gloam {

// Grows eyes on free spots of a mesh now and then: each pops up, stays a while and shrinks away.
class EyeSpawner final : public BatchUpdateBehavior {
public:
    engine::Ref<VertexSpots> spots;
    int maxEyesActiveCount = 3;
    AmountFloatVar eyeDuration;
    AmountFloatVar spawnInterval;
    // Percent: the chance of each eye of a spawn pass.
    float spawnChance = 100.0f;
    AmountFloatVar randomizeScale;
    engine::Ref<engine::GameObject> eyePrefab;
    std::shared_ptr<EaseCSS> spawnCSS;

    int currentEyes() const { return currentEyes_; }

    void Start() override;
    void BatchUpdate() override;

    static void Reflect(engine::Fields<EyeSpawner>& fields);

private:
    void SpawnPass();
    // A free spot drawn at random, or none.
    std::shared_ptr<MeshSpot> FreeSpot();
    void Place(engine::GameObject& eye, const std::shared_ptr<MeshSpot>& spot);
    void EyeGone(MeshSpot& spot, engine::GameObject& eye);
    float SpawnDuration() { return spawnCSS != nullptr ? spawnCSS->duration.amount() : 0.0f; }
    static engine::Routine EyeLife(engine::Ref<EyeSpawner> spawner, engine::Ref<engine::GameObject> eye,
                                   std::shared_ptr<MeshSpot> spot);

    int currentEyes_ = 0;
    float spawnCounter_ = 0.0f;
    // Its own source, seeded from the run's, so decorations never shift the game's random sequence.
    engine::RandomGenerator picks_;
};

}  // namespace gloam
