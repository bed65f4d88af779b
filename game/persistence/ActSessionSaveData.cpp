/*
 * Pairs each of the six fields of the act session record with the name reflection knows it by, the
 * duration included although both load paths replace it from its own key.
 */
#include "game/persistence/ActSessionSaveData.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ActSessionSaveData::Reflect(engine::Fields<ActSessionSaveData>& fields) {
    fields.Field("actCompleted", &ActSessionSaveData::actCompleted);
    fields.Field("livesLost", &ActSessionSaveData::livesLost);
    fields.Field("questsTrack", &ActSessionSaveData::questsTrack);
    fields.Field("sessionDurationSeconds", &ActSessionSaveData::sessionDurationSeconds);
    fields.Field("secondsPlayedSinceLastCheckpoint", &ActSessionSaveData::secondsPlayedSinceLastCheckpoint);
    fields.Field("levelProgressOnDeath", &ActSessionSaveData::levelProgressOnDeath);
}

}  // namespace gloam
