#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/EventParam.h"
#include "game/foundation/FadeCanvasGroupTween.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/PlayableTween.h"
#include "game/foundation/SerializableInterface.h"
#include "game/input/IPauseScreenOpener.h"
#include "game/ui/ILevelScreens.h"
#include "game/ui/IScreen.h"
#include "game/ui/PlayerCharacterBuffDisplay.h"

namespace gloam {

// The user-interface host of a level: it holds the level's screens, swaps seven of them and two HUD pieces
// for their PC templates on PC, opens the game-over screen three seconds of real time after a failure, and
// pauses the level (with a dimming background that blocks the pointer) while the navigation stack holds a
// screen.
class LevelHUDController : public MonoSingleton<LevelHUDController>, public IPauseScreenOpener, public ILevelScreens {
public:
    static constexpr float kGameOverDelaySeconds = 3.0f;

    engine::Ref<FadeCanvasGroupTween> fadeTween;
    SerializableInterface<IScreen> gameOverScreen;
    SerializableInterface<IScreen> upgradesScreen;
    SerializableInterface<IScreen> debugScreen;
    SerializableInterface<IScreen> victoryScreen;
    SerializableInterface<IScreen> shopScreen;
    SerializableInterface<IScreen> battleZone;
    SerializableInterface<IScreen> giveUpScreen;
    SerializableInterface<IScreen> settingsScreen;
    SerializableInterface<IScreen> comicScreen;
    engine::Ref<engine::RectTransform> encounterBar;
    engine::Ref<engine::RectTransform> characterInfoPanel;
    engine::Ref<PlayableTween> backgroundTween;
    engine::Ref<engine::CanvasGroup> backgroundCanvasGroup;
    engine::Ref<PlayerCharacterBuffDisplay> playerCharacterBuffDisplay;

    bool showingBackground() const { return showingBackground_; }

    void ReplaceScreenForPC(SerializableInterface<IScreen>& whichScreen);
    void ReplaceUIElementForPC(engine::Ref<engine::RectTransform>& whichElement);
    // The keyboard-and-gamepad pause: the settings screen through the navigation stack, not as an overlay.
    void OpenPauseScreen() override;
    IScreen* VictoryScreen() override { return victoryScreen.type(); }
    IScreen* DebugScreen() override { return debugScreen.type(); }

    // The debug menu's key, in every build.
    static constexpr const char* kDebugMenuKey = "f1";
    void ToggleDebugMenu();

    void Start() override;
    void Update() override;

    static void Reflect(engine::Fields<LevelHUDController>& fields);

private:
    void OnLevelFailed(const EventParam& param);
    void OnStackChanged();

    bool showingBackground_ = false;
};

}  // namespace gloam
