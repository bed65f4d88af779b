#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/PlayableTween.h"
#include "game/foundation/ShakeCSS.h"
#include "game/ui/ActProgressTracker.h"
#include "game/ui/GrayscaleGroup.h"
#include "game/ui/UIScreen.h"

namespace gloam {

// The screen after the hero's death. It takes a life at once; with lives to spare in a level that allows it,
// it retries from the last checkpoint by itself 4 s later, otherwise it offers Give up and then Continue
// (three lives again and a restart of the level). Its waits run on real time: the level is paused.
class GameOverMenu final : public UIScreen {
public:
    static constexpr float kRetrySeconds = 4.0f;
    static constexpr float kGiveUpRevealSeconds = 1.9f;
    static constexpr float kContinueRevealSeconds = 2.0f;

    engine::Ref<engine::Image> defeatedPosterImage;
    std::vector<std::string> defeatedPostersPaths;
    engine::Ref<engine::GameObject> defeatedBackground;
    engine::Ref<engine::GameObject> gameOverSlash;
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Button> btnGiveUp;
    std::vector<engine::Ref<GrayscaleGroup>> lifeIcons;
    std::shared_ptr<ShakeCSS> lifeIconShakeCSS;
    // Shown on the game-over variant only.
    engine::Ref<ActProgressTracker> actProgressBar;
    std::vector<engine::Ref<PlayableTween>> defeatedTweens;
    std::vector<engine::Ref<PlayableTween>> gameOverTweens;

    void Show(engine::GameObject* source, OnDone onDone) override;
    void OnBTNContinueTap();
    void OnBTNGiveUpTap();

    void Start() override;

    static void Reflect(engine::Fields<GameOverMenu>& fields);

private:
    void ScheduleRetry();
    void ScheduleReveal(engine::Ref<engine::Button> button, float seconds);
    void ColourLifeIcons(int lives);
    static engine::Routine LifeLossRoutine(engine::Ref<GrayscaleGroup> icon, std::shared_ptr<ShakeCSS> shake);
};

}  // namespace gloam
