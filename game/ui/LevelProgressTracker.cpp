/*
 * Builds a level's progress bar once at start and then moves it as checkpoint and encounter events
 * arrive. The start point, the sorted checkpoints and the end point form one ordered list of
 * reference points, and the number of gaps between them is the scale shared by icon positions and
 * fill. Start collects that list before it places icons, because PositionOf reads it. Afterwards
 * the restore routine and the event handler raise the same reached count and call
 * UpdateProgressBar, which replaces a running fill with a new one.
 */
#include "game/ui/LevelProgressTracker.h"

#include <algorithm>
#include <string>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/routines/Waits.h"
#include "game/foundation/EventManager.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelEndPoint.h"
#include "game/levels/PlayerStartingPoint.h"
#include "game/levels/PointOfInterest.h"
#include "game/progression/ActManager.h"
#include "game/progression/LevelProgressData.h"

namespace gloam {
namespace {

// Distances are only compared with each other, so the square root can be left out.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b) { return (a - b).sqrMagnitude(); }

}  // namespace

void LevelProgressTracker::Start() {
    EventManager::StartListening(EventManager::OnCheckpointReached, EventHandler::Bind(*this, &LevelProgressTracker::OnCheckPointReached));
    EventManager::StartListening(EventManager::OnEncounterBarAppears, EventHandler::Bind(*this, &LevelProgressTracker::OnCheckPointReached));
    if (!Shown()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    CollectReferencePoints();
    for (const auto& checkpoint : _checkpoints) {
        // A checkpoint with no icon name gets no marker, yet it still bounds a segment and counts
        // in the scale.
        if (!checkpoint->icon.ToString().empty()) {
            MakeIcon(checkPointIconPrefab.Get(), checkpoint->transform().position(), checkpoint->icon.ToString());
        }
    }
    for (PointOfInterest* point : engine::FindObjectsOfType<PointOfInterest>()) {
        // With an empty sprite name the icon is still made and keeps the template's picture.
        MakeIcon(pointOfInterestIconPrefab.Get(), point->transform().position(), point->iconOnProgressTracker.ToString());
    }
    if (AnimatedProgressBar* bar = progressBar.Get()) {
        // One pointsPerSeparator for each segment: 10 points and 4 segments give 40.
        bar->SetSeparators(bar->pointsPerSeparator * static_cast<float>(_checkpointsCount));
        bar->SetHitAnimationModuleActive(false);
        bar->SetProgress(0.0f);
    }
    if (engine::RectTransform* hero = characterIcon.Get()) PlaceOnBar(*hero, kHeroStart);
    StartRoutine(StartRoutineAfterRestore());
    auto current = ActManager::Instance()->GetCurrentLevel();
    const std::string& icon = current->progressUIData->icon.ToString();
    if (engine::Image* image = endPointIcon.Get(); image != nullptr && !icon.empty()) {
        image->SetSprite(engine::Resources::Load<engine::Sprite>(icon));
    }
    if (MultiText* text = levelNumberText.Get()) text->SetText(std::to_string(ActManager::Instance()->GetLevelNumber(*current)));
}

// Start and CollectReferencePoints use the current level, its progress data and both end points
// without checking them again, so those tests must stay here. The order matters too: each pointer
// is tested before it is followed.
bool LevelProgressTracker::Shown() const {
    auto current = ActManager::Instance()->GetCurrentLevel();
    LevelController* level = LevelController::Instance().Get();
    return current.has_value() && level != nullptr && level->settings != nullptr && level->settings->showLevelProgressTracker &&
           current->progressUIData != nullptr && current->progressUIData->shouldDisplayOnLevel &&
           engine::FindObjectOfType<PlayerStartingPoint>() != nullptr && engine::FindObjectOfType<LevelEndPoint>() != nullptr;
}

void LevelProgressTracker::CollectReferencePoints() {
    for (Checkpoint* checkpoint : engine::FindObjectsOfType<Checkpoint>()) _checkpoints.emplace_back(*checkpoint);
    // Progress runs along this order, and the search may return checkpoints in another. The stable
    // sort keeps checkpoints with the same orderInLevel in the order they were found.
    std::stable_sort(_checkpoints.begin(), _checkpoints.end(),
                     [](const auto& a, const auto& b) { return a->orderInLevel < b->orderInLevel; });
    _allCheckpointTransforms.emplace_back(engine::FindObjectOfType<PlayerStartingPoint>()->transform());
    for (const auto& checkpoint : _checkpoints) _allCheckpointTransforms.emplace_back(checkpoint->transform());
    _allCheckpointTransforms.emplace_back(engine::FindObjectOfType<LevelEndPoint>()->transform());
    _checkpointsReached = 0;
    // Counts segments, not checkpoints: 3 checkpoints plus start and end make 5 points and 4
    // segments.
    _checkpointsCount = static_cast<int>(_allCheckpointTransforms.size()) - 1;
}

// Finds the segment the position belongs to, then adds the fraction inside it to the segments
// before it. With points at 0, 10, 20 and 30 on a line, position 12 is nearest to point 1 and
// closer to point 2 than to point 0; if the fraction comes back as 0.2, the result is (0.2 + 1) /
// 3 = 0.4. Fewer than two points give 0.
float LevelProgressTracker::PositionOf(engine::Vector3 position) const {
    const int last = static_cast<int>(_allCheckpointTransforms.size()) - 1;
    if (last < 1) return 0.0f;
    auto at = [&](int index) { return _allCheckpointTransforms[static_cast<std::size_t>(index)]->position(); };
    // The nearest point: walk on while the next one is strictly closer.
    int nearest = 0;
    while (nearest < last && SquaredDistance(at(nearest + 1), position) < SquaredDistance(at(nearest), position)) ++nearest;
    // Of its neighbours (wrapping round), the following one when strictly closer, else the preceding one.
    const int next = nearest == last ? 0 : nearest + 1;
    const int previous = nearest == 0 ? last : nearest - 1;
    const int other = SquaredDistance(at(next), position) < SquaredDistance(at(previous), position) ? next : previous;
    // Ordered by index, so the fraction is measured in the direction of the level whichever of the
    // two points is nearer.
    const int low = std::min(nearest, other);
    const int high = std::max(nearest, other);
    const float x = LevelProgressData::GetNormalizedPosition(at(low), at(high), position);
    return (x + static_cast<float>(low)) / static_cast<float>(_checkpointsCount);
}

void LevelProgressTracker::MakeIcon(engine::GameObject* prefab, engine::Vector3 position, const std::string& sprite) {
    if (prefab == nullptr) return;
    // The copy goes under the template's own parent, so the template must have one.
    engine::GameObject& copy = engine::Instantiate(*prefab, *prefab->transform().parent());
    copy.transform().SetAsFirstSibling();
    copy.SetActive(true);
    if (auto* image = copy.GetComponent<engine::Image>(); image != nullptr && !sprite.empty()) {
        image->SetSprite(engine::Resources::Load<engine::Sprite>(sprite));
    }
    // Only a copy with a RectTransform can be placed, and only such copies are listed in icons_.
    auto* rect = copy.GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    icons_.emplace_back(*rect);
    PlaceOnBar(*rect, PositionOf(position));
}

void LevelProgressTracker::PlaceOnBar(engine::RectTransform& icon, float p) const {
    const engine::RectTransform* holder = iconsHolderRect.Get();
    if (holder == nullptr) return;
    const engine::Rect area = holder->rect();
    // Changes the height only. With yMin -200 and height 400, p = 0.25 gives -100.
    icon.anchoredPosition.y = area.yMin() + area.height * p;
}

// The delay leaves time for checkpoints to be marked active again after a restore, before they are
// counted. The bar then fills to that count in one go.
engine::Routine LevelProgressTracker::StartRoutineAfterRestore() {
    co_await engine::WaitForSeconds{kRestoreDelaySeconds};
    for (const auto& checkpoint : _checkpoints) {
        if (checkpoint && checkpoint->isActivated) ++_checkpointsReached;
    }
    UpdateProgressBar();
}

void LevelProgressTracker::OnCheckPointReached(const EventParam&) {
    ++_checkpointsReached;
    UpdateProgressBar();
}

void LevelProgressTracker::UpdateProgressBar() {
    // Two fills at once would both write the bar. The new one starts from the progress shown at
    // that moment, so the bar does not jump.
    StopRoutine(fill_);
    fill_ = StartRoutine(FillRoutine());
}

engine::Routine LevelProgressTracker::FillRoutine() {
    co_await engine::NextFrame{};
    AnimatedProgressBar* bar = progressBar.Get();
    // Without segments the target below would divide by zero.
    if (bar == nullptr || _checkpointsCount <= 0) co_return;
    const float from = bar->progress();
    const float target = static_cast<float>(_checkpointsReached) / static_cast<float>(_checkpointsCount);
    for (float counter = 0.0f; counter <= kFillSeconds; counter += engine::Time::deltaTime()) {
        // The elapsed seconds serve directly as the blend factor, which works because kFillSeconds
        // is 1: from 0.25 to 0.5, 0.4 seconds in gives 0.35. Another duration would need counter
        // divided by it.
        const float value = from + counter * (target - from);
        bar->SetProgress(value);
        if (engine::RectTransform* hero = characterIcon.Get()) {
            // Up to the first checkpoint the hero is held at or above kHeroStart, where Start put
            // it; a fill beginning at 0 would otherwise pull it down first.
            PlaceOnBar(*hero, _checkpointsReached <= 1 ? std::clamp(value, kHeroStart, 1.0f) : value);
        }
        co_await engine::NextFrame{};
        // The bar can be destroyed during the wait, so it is looked up again each frame.
        bar = progressBar.Get();
        if (bar == nullptr) co_return;
    }
    // Frame steps rarely end on the full second, so the bar is set to the target exactly.
    bar->SetProgress(target);
}

void LevelProgressTracker::Reflect(engine::Fields<LevelProgressTracker>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("progressBar", &LevelProgressTracker::progressBar);
    fields.Field("pointOfInterestIconPrefab", &LevelProgressTracker::pointOfInterestIconPrefab);
    fields.Field("checkPointIconPrefab", &LevelProgressTracker::checkPointIconPrefab);
    fields.Field("levelNumberText", &LevelProgressTracker::levelNumberText);
    fields.Field("characterIcon", &LevelProgressTracker::characterIcon);
    fields.Field("iconsHolderRect", &LevelProgressTracker::iconsHolderRect);
    fields.Field("endPointIcon", &LevelProgressTracker::endPointIcon);
}

}  // namespace gloam
