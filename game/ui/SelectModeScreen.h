/*
 * Declares the mode selection screen, whose references are filled through Reflect and wired up in
 * Start.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/PlayableTween.h"
#include "game/ui/UIScreen.h"

namespace gloam {

// The choice of game mode: adventure leads to the act selection.
class SelectModeScreen final : public UIScreen {
public:
    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnAdventureMode;
    // Played in reverse when adventure is tapped.
    engine::Ref<PlayableTween> btnAdventureTween;
    // Start gives each of these the tap sound.
    std::vector<engine::Ref<engine::Button>> otherButtons;
    // Played for the adventure button; a null clip is silent.
    std::shared_ptr<const engine::AudioClip> confirmAudio;
    std::shared_ptr<const engine::AudioClip> tapAudio;

    void Start() override;

    static void Reflect(engine::Fields<SelectModeScreen>& fields);

private:
    void OnAdventure();
};

}  // namespace gloam
