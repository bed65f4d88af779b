#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/progression/GameLevel.h"
#include "game/ui/TrapezoidElement.h"

namespace gloam {

// The current act's levels as a row of slanted bars: coloured before, at and after the current level, each
// with its icon at the end, a mark where the hero died in it during this act session, and the hero on the
// current bar. The game-over screen places the hero at its progress through InitBar.
class ActProgressTracker : public engine::Behaviour {
public:
    static constexpr float kPlaceDelaySeconds = 0.1f;

    engine::Ref<TrapezoidElement> levelBarPrefab;
    engine::Ref<engine::RectTransform> iconPrefab;
    engine::Ref<engine::RectTransform> deathIconPrefab;
    engine::Ref<engine::RectTransform> actBarRect;
    std::shared_ptr<const engine::Sprite> deathIcon;
    std::shared_ptr<const engine::Sprite> characterIcon;

    void InitBar();
    // The bars made, in act order.
    const std::vector<engine::Ref<TrapezoidElement>>& bars() const { return bars_; }
    engine::RectTransform* characterIconRect() const { return _characterIconRect.Get(); }
    engine::RectTransform* currentLevelBarRect() const { return _currentLevelBarRect.Get(); }
    bool isInitialized() const { return _isInitialized; }

    void Start() override;

    // Puts an icon at position p (0 to 1) along a bar; a lifted icon stands above it.
    static void PlaceOnBar(engine::RectTransform& icon, const engine::RectTransform& bar, float p, bool lifted = false);

    static void Reflect(engine::Fields<ActProgressTracker>& fields);

private:
    void AddBar(const GameLevel& level, int positionInAct, int levelNumber);
    engine::RectTransform& MakeIcon(const engine::RectTransform& prefab, engine::RectTransform& bar,
                                    const std::shared_ptr<const engine::Sprite>& sprite);
    void PlaceLater(engine::RectTransform& icon, engine::RectTransform& bar, float p);

    std::vector<GameLevel> _actLevels;
    int _currentLevelIndex = 0;
    engine::Ref<engine::RectTransform> _characterIconRect;
    engine::Ref<engine::RectTransform> _currentLevelBarRect;
    engine::Ref<engine::Image> _currentBarImage;
    bool _shouldMarkDeath = false;
    bool _isInitialized = false;
    std::vector<engine::Ref<TrapezoidElement>> bars_;
};

}  // namespace gloam
