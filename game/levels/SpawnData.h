#pragma once

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gloam {

// One release of a spawner object: what it creates, how many, and how they spread around it.
class SpawnData final : public engine::DataAsset {
public:
    engine::Ref<engine::GameObject> spawnObject;
    int enemiesPerSpawn = 0;
    // How far from the spawner each one appears.
    float spawnDistanceOffset = 0.0f;
    // Each one waits a random 0 .. this many seconds.
    float spawnTimeMaxOffset = 0.4f;
    // Half-width in degrees of the fan several are spread over.
    float spawnAngle = 45.0f;
    // Random turn of each one's direction, ± this many degrees.
    float spawnAngleOffset = 0.0f;

    static void Reflect(engine::Fields<SpawnData>& fields);
};

}  // namespace gloam
