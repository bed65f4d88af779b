/*
 * Binds the version text and the bundle code to the field names they go by.
 */
#include "game/foundation/GameVersion.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void GameVersion::Reflect(engine::Fields<GameVersion>& fields) {
    fields.Field("version", &GameVersion::version);
    fields.Field("bundleVersionCode", &GameVersion::bundleVersionCode);
}

}  // namespace gloam
