/*
 * Finds the hero and the two level markers once on waking, then projects the hero's position onto
 * the line between them whenever progress is asked for.
 */
#include "game/progression/LevelProgressData.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/hero/PlayerCharacter.h"
#include "game/levels/LevelEndPoint.h"
#include "game/levels/PlayerStartingPoint.h"

namespace gloam {

void LevelProgressData::PostAwake() {
    if (auto* hero = engine::FindObjectOfType<PlayerCharacter>()) playerTransform = hero->transform();
    // Points already set are kept; only the missing ones are searched for in the scene.
    if (!playerStartingPoint) {
        if (auto* start = engine::FindObjectOfType<PlayerStartingPoint>()) playerStartingPoint = start->transform();
    }
    if (!levelEndPoint) {
        if (auto* end = engine::FindObjectOfType<LevelEndPoint>()) levelEndPoint = end->transform();
    }
}

float LevelProgressData::GetNormalizedPosition(engine::Vector3 pointA, engine::Vector3 pointB, engine::Vector3 position) {
    engine::Vector3 segment = pointB - pointA;
    float length = engine::Vector3::Dot(segment, segment);
    // Guards the division below when both points coincide.
    if (length <= 0.0f) return 0.0f;
    // The length is squared, which makes the quotient a fraction: from (0,0,0) to (10,0,0),
    // position (4,3,0) gives 40 / 100 = 0.4, and the sideways offset does not count.
    return std::clamp(engine::Vector3::Dot(position - pointA, segment) / length, 0.0f, 1.0f);
}

float LevelProgressData::GetPlayerProgressNormalized() {
    // This fallback leaves the stored best progress untouched.
    if (!playerStartingPoint || !levelEndPoint || !playerTransform) return 0.5f;
    float progress = GetNormalizedPosition(playerStartingPoint->position(), levelEndPoint->position(),
                                           playerTransform->position());
    // Walking back from 0.6 to 0.4 still reports 0.6.
    _lastProgress = std::max(_lastProgress, progress);
    return _lastProgress;
}

void LevelProgressData::Reflect(engine::Fields<LevelProgressData>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("playerStartingPoint", &LevelProgressData::playerStartingPoint);
    fields.Field("levelEndPoint", &LevelProgressData::levelEndPoint);
}

}  // namespace gloam
