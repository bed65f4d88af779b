/*
 * Lists the spawn settings for reflection: what to create, how many, and the distance, time and
 * angle spread. The values are only described here; nothing is computed or checked.
 */
#include "game/levels/SpawnData.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void SpawnData::Reflect(engine::Fields<SpawnData>& fields) {
    fields.Field("spawnObject", &SpawnData::spawnObject);
    fields.Field("enemiesPerSpawn", &SpawnData::enemiesPerSpawn);
    fields.Field("spawnDistanceOffset", &SpawnData::spawnDistanceOffset);
    fields.Field("spawnTimeMaxOffset", &SpawnData::spawnTimeMaxOffset);
    fields.Field("spawnAngle", &SpawnData::spawnAngle);
    fields.Field("spawnAngleOffset", &SpawnData::spawnAngleOffset);
}

}  // namespace gloam
