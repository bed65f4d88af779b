#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/foundation/MonoSingleton.h"

namespace gloam {

// How far the hero has come from the level's start point toward its end point, 0 to 1, never decreasing. The
// points are the scene's start and end markers unless set.
class LevelProgressData final : public MonoSingleton<LevelProgressData> {
public:
    engine::Ref<engine::Transform> playerStartingPoint;
    engine::Ref<engine::Transform> levelEndPoint;
    // The hero's, found when the level starts.
    engine::Ref<engine::Transform> playerTransform;

    // 0.5 without a start or end point (or a hero).
    float GetPlayerProgressNormalized();
    // The position's projection on the segment from A to B as a fraction, clamped to 0..1; 0 when A is B.
    static float GetNormalizedPosition(engine::Vector3 pointA, engine::Vector3 pointB, engine::Vector3 position);

    void PostAwake() override;

    static void Reflect(engine::Fields<LevelProgressData>& fields);

private:
    float _lastProgress = 0.0f;
};

}  // namespace gloam
