/*
 * Describes the two display flags and the icon to the reflection layer; no base class is named, so
 * these three fields are the whole description.
 */
#include "game/levels/LevelProgressUIData.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void LevelProgressUIData::Reflect(engine::Fields<LevelProgressUIData>& fields) {
    fields.Field("shouldDisplayOnLevel", &LevelProgressUIData::shouldDisplayOnLevel);
    fields.Field("shouldDisplayOnActProgressBar", &LevelProgressUIData::shouldDisplayOnActProgressBar);
    fields.Field("icon", &LevelProgressUIData::icon);
}

}  // namespace gloam
