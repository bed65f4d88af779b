#pragma once

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/PlayableTween.h"
#include "game/foundation/SerializableInterface.h"
#include "game/ui/IScreen.h"

namespace gloam {

// The main menu's owner: it holds the menu's screens and runs the start-up routine that opens either the
// act-completed screen (after an act's last level) or the title and then the main menu, and it keeps the
// backdrop behind every screen but the main menu itself.
class MenuController final : public MonoSingleton<MenuController> {
public:
    static constexpr float kOpeningSeconds = 0.62f;
    static constexpr float kPortalAfterTitleSeconds = 1.1f;

    SerializableInterface<IScreen> mainMenuBackgroundScreen;
    SerializableInterface<IScreen> mainMenuScreen;
    SerializableInterface<IScreen> selectModeScreen;
    SerializableInterface<IScreen> selectActScreen;
    SerializableInterface<IScreen> actCompletedScreen;
    SerializableInterface<IScreen> gameInProgressScreen;
    engine::Ref<PlayableTween> zapCurrencyTween;
    engine::Ref<PlayableTween> gemCurrencyTween;
    engine::Ref<PlayableTween> backgroundTween;
    engine::Ref<PlayableTween> portalTween;
    engine::Ref<engine::AudioSource> menuMusicSource;

    bool showingBlueBackground() const { return showingBlueBackground_; }
    void PlayPortal();

    void Start() override;

    static void Reflect(engine::Fields<MenuController>& fields);

private:
    engine::Routine StartUpRoutine();
    void OnTitleShown();
    void OnScreenShowed(IScreen* screen);

    bool showingBlueBackground_ = false;
};

}  // namespace gloam
