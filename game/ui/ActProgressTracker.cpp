/*
 * Builds and updates the bar row of the current act. Start asks ActManager for the act's levels
 * and the current one, then AddBar makes a bar with icons for a displayed level and remembers the
 * current bar and the hero's icon. InitBar uses what Start remembered, so it does nothing until
 * Start has finished. Level icons and death marks on new bars are placed after a short delay,
 * whereas InitBar places its icons at once.
 */
#include "game/ui/ActProgressTracker.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/progression/ActManager.h"
#include "game/progression/ActSessionState.h"
#include "game/progression/LevelProgressData.h"

namespace gloam {
namespace {

// Pairs of level number and progress. The static empty list lets a reference be returned when
// there is no session.
const std::vector<std::pair<int, float>>& Deaths() {
    static const std::vector<std::pair<int, float>> none;
    ActSessionState* session = ActSessionState::Instance().Get();
    return session != nullptr ? session->levelProgressOnDeath : none;
}

float PlayerProgress() {
    LevelProgressData* progress = LevelProgressData::Instance().Get();
    return progress != nullptr ? progress->GetPlayerProgressNormalized() : 0.5f;
}

}  // namespace

void ActProgressTracker::Start() {
    auto acts = ActManager::Instance();
    auto [current, levels] = acts->GetActLevelsProgressionData();
    // No current level hides the tracker and leaves _isInitialized false, which turns InitBar into
    // a no-op.
    if (!current.has_value()) {
        gameObject().SetActive(false);
        return;
    }
    _actLevels = acts->currentAct() != nullptr ? acts->currentAct()->config->levels : std::vector<GameLevel>{};
    // Needed before the loop, as AddBar compares a bar's level number with it.
    _currentLevelIndex = acts->GetLevelNumber(*current);
    for (std::size_t i = 0; i < _actLevels.size(); ++i) {
        const GameLevel& level = _actLevels[i];
        if (level.progressUIData == nullptr || !level.progressUIData->shouldDisplayOnActProgressBar) continue;
        AddBar(level, static_cast<int>(i), acts->GetLevelNumber(level));
    }
    engine::RectTransform* actBar = actBarRect.Get();
    SkewedImage* skew = actBar != nullptr ? actBar->GetComponent<SkewedImage>() : nullptr;
    // An even count of bars ends on a mirrored bar: the act bar's right edge follows it.
    if (skew != nullptr && bars_.size() % 2 == 0) {
        skew->options.sharedAngle = true;
        skew->options.angle = 0.0f;
        skew->options.rightInverted = true;
        skew->SetVerticesDirty();
    }
    _isInitialized = true;
}

// Relies on Start having skipped levels without progressUIData, which is read here with no check
// of its own. Bars at odd positions are mirrored: 0 plain, 1 mirrored, 2 plain.
void ActProgressTracker::AddBar(const GameLevel& level, int positionInAct, int levelNumber) {
    TrapezoidElement* prefab = levelBarPrefab.Get();
    engine::RectTransform* parent = actBarRect.Get();
    if (prefab == nullptr || parent == nullptr) return;
    TrapezoidElement& bar = engine::Instantiate(*prefab, parent->transform());
    bar.gameObject().SetActive(true);
    bars_.emplace_back(bar);
    const bool mirrored = positionInAct % 2 == 1;
    if (SkewedImage* background = bar.backgroundImage.Get()) background->options.inverted = mirrored;
    if (SkewedImage* mask = bar.foregroundMask.Get()) mask->options.inverted = mirrored;
    engine::Image* foreground = bar.foregroundImage.Get();
    if (foreground != nullptr && bar.css != nullptr) {
        // With current level 3, level 2 gets color1, level 3 color2 and level 4 backgroundColor.
        foreground->SetColor(levelNumber < _currentLevelIndex    ? bar.css->color1
                             : levelNumber == _currentLevelIndex ? bar.css->color2
                                                                 : bar.css->backgroundColor);
    }
    auto* rect = bar.GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    const std::string& iconPath = level.progressUIData->icon.ToString();
    if (engine::RectTransform* icon = iconPrefab.Get(); icon != nullptr && !iconPath.empty()) {
        PlaceLater(MakeIcon(*icon, *rect, engine::Resources::Load<engine::Sprite>(iconPath)), *rect, 1.0f);
    }
    if (engine::RectTransform* death = deathIconPrefab.Get()) {
        for (const auto& [number, progress] : Deaths()) {
            if (number == levelNumber) PlaceLater(MakeIcon(*death, *rect, deathIcon), *rect, progress);
        }
    }
    // From here on just for the current level: InitBar needs these three later. The hero's icon
    // gets no position yet.
    if (levelNumber != _currentLevelIndex) return;
    if (engine::RectTransform* icon = iconPrefab.Get()) _characterIconRect = MakeIcon(*icon, *rect, characterIcon);
    _currentLevelBarRect = *rect;
    _currentBarImage = foreground;
}

engine::RectTransform& ActProgressTracker::MakeIcon(const engine::RectTransform& prefab, engine::RectTransform& bar,
                                                    const std::shared_ptr<const engine::Sprite>& sprite) {
    engine::RectTransform& icon = engine::Instantiate(prefab, bar.transform());
    icon.gameObject().SetActive(true);
    if (auto* image = icon.GetComponent<engine::Image>()) image->SetSprite(sprite);
    return icon;
}

// Waits before measuring: the bar's rect is read when the delay ends, so a size the layout gives
// it in the meantime counts. Refs are captured because either object may be destroyed first.
void ActProgressTracker::PlaceLater(engine::RectTransform& icon, engine::RectTransform& bar, float p) {
    UtilityFunctions::DelayedCall(
        [icon = engine::Ref<engine::RectTransform>(icon), bar = engine::Ref<engine::RectTransform>(bar), p] {
            if (icon && bar) PlaceOnBar(*icon, *bar, p);
        },
        kPlaceDelaySeconds);
}

void ActProgressTracker::PlaceOnBar(engine::RectTransform& icon, const engine::RectTransform& bar, float p, bool lifted) {
    // A bar with xMin -50 and width 100 puts p = 0.25 at x = -25. Lifting adds 0.3 of the height
    // above the top, so yMax 10 and height 20 give y = 16; otherwise y is kept.
    const engine::Rect area = bar.rect();
    icon.anchoredPosition.x = area.xMin() + area.width * p;
    if (lifted) icon.anchoredPosition.y = area.yMax() + 0.3f * area.height;
}

void ActProgressTracker::InitBar() {
    if (!_isInitialized) return;
    const float p = PlayerProgress();
    engine::RectTransform* hero = _characterIconRect.Get();
    engine::RectTransform* bar = _currentLevelBarRect.Get();
    engine::RectTransform* actBar = actBarRect.Get();
    if (hero != nullptr && bar != nullptr && actBar != nullptr) {
        // Made a child of the bar first, since the anchored position is worked out in the bar's
        // own coordinates.
        hero->transform().SetParent(bar->transform());
        PlaceOnBar(*hero, *bar, p, true);
        // Above the bars, where it stands now.
        hero->transform().SetParent(actBar->transform().parent());
    }
    if (engine::Image* image = _currentBarImage.Get()) image->SetFillAmount(p);
    // The first call that gets here just sets the flag; a mark is added from the second on.
    if (!_shouldMarkDeath) {
        _shouldMarkDeath = true;
        return;
    }
    const auto& deaths = Deaths();
    engine::RectTransform* death = deathIconPrefab.Get();
    if (death == nullptr || bar == nullptr) return;
    engine::RectTransform& mark = MakeIcon(*death, *bar, deathIcon);
    // The last-but-one death: records at 0.2, 0.6 and 0.9 give 0.6. Fewer than two give 0, which
    // also keeps the unsigned size() - 2 from wrapping round.
    PlaceOnBar(mark, *bar, deaths.size() < 2 ? 0.0f : deaths[deaths.size() - 2].second);
    // Siblings draw in order, so the last one lies on top.
    if (hero != nullptr) hero->transform().SetAsLastSibling();
}

void ActProgressTracker::Reflect(engine::Fields<ActProgressTracker>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("levelBarPrefab", &ActProgressTracker::levelBarPrefab);
    fields.Field("iconPrefab", &ActProgressTracker::iconPrefab);
    fields.Field("deathIconPrefab", &ActProgressTracker::deathIconPrefab);
    fields.Field("actBarRect", &ActProgressTracker::actBarRect);
    fields.Field("deathIcon", &ActProgressTracker::deathIcon);
    fields.Field("characterIcon", &ActProgressTracker::characterIcon);
}

}  // namespace gloam
