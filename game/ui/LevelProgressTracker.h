#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/EventParam.h"
#include "game/levels/Checkpoint.h"
#include "game/ui/AnimatedProgressBar.h"
#include "game/ui/MultiText.h"

namespace gloam {

// The level's vertical progress bar from its start point to its end: a segment per stretch between
// checkpoints, icons for the checkpoints and points of interest, and the hero's icon climbing as checkpoints
// (and encounter bars) are reached. Removes its object in a level without a start or end point or with the
// bar switched off.
class LevelProgressTracker : public engine::Behaviour {
public:
    static constexpr float kHeroStart = 0.04f;
    static constexpr float kRestoreDelaySeconds = 0.2f;
    static constexpr float kFillSeconds = 1.0f;

    engine::Ref<AnimatedProgressBar> progressBar;
    engine::Ref<engine::GameObject> pointOfInterestIconPrefab;
    engine::Ref<engine::GameObject> checkPointIconPrefab;
    engine::Ref<MultiText> levelNumberText;
    engine::Ref<engine::RectTransform> characterIcon;
    engine::Ref<engine::RectTransform> iconsHolderRect;
    engine::Ref<engine::Image> endPointIcon;

    void UpdateProgressBar();
    void OnCheckPointReached(const EventParam& param);
    int checkpointsReached() const { return _checkpointsReached; }
    int checkpointsCount() const { return _checkpointsCount; }
    // The icons made for checkpoints and points of interest, in the order they were made.
    const std::vector<engine::Ref<engine::RectTransform>>& icons() const { return icons_; }

    // Where an object stands along the reference points, 0 to 1 over all segments.
    float PositionOf(engine::Vector3 position) const;

    void Start() override;

    static void Reflect(engine::Fields<LevelProgressTracker>& fields);

private:
    bool Shown() const;
    void CollectReferencePoints();
    void MakeIcon(engine::GameObject* prefab, engine::Vector3 position, const std::string& sprite);
    void PlaceOnBar(engine::RectTransform& icon, float p) const;
    engine::Routine StartRoutineAfterRestore();
    engine::Routine FillRoutine();

    int _checkpointsReached = 0;
    int _checkpointsCount = 0;
    std::vector<engine::Ref<Checkpoint>> _checkpoints;
    std::vector<engine::Ref<engine::Transform>> _allCheckpointTransforms;
    std::vector<engine::Ref<engine::RectTransform>> icons_;
    engine::RoutineHandle fill_;
};

}  // namespace gloam
