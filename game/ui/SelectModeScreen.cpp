/*
 * Wires the mode buttons and leads from adventure to the act selection. Start attaches the
 * handlers once; the adventure tap runs OnAdventure, which gives its feedback first and then asks
 * UIFlow for the next screen.
 */
#include "game/ui/SelectModeScreen.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/ui/MenuController.h"
#include "game/ui/UIFlow.h"

namespace gloam {
namespace {

constexpr float kAdventureTimeoutSeconds = 0.5f;

// Stays silent when there is no player or no clip, so both sounds are optional.
void PlaySound(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get(); player != nullptr && clip) player->Play(clip);
}

}  // namespace

void SelectModeScreen::Start() {
    if (engine::Button* back = btnBack.Get()) {
        back->onClick.Add([this] {
            UIFlow* flow = UIFlow::Instance().Get();
            if (flow != nullptr && btnBack) flow->CloseActiveScreen(&btnBack->gameObject());
        });
    }
    if (engine::Button* adventure = btnAdventureMode.Get()) adventure->onClick.Add([this] { OnAdventure(); });
    // These buttons get just the tap sound here and lead nowhere from this screen.
    for (const auto& entry : otherButtons) {
        if (engine::Button* other = entry.Get()) other->onClick.Add([this] { PlaySound(tapAudio); });
    }
}

void SelectModeScreen::OnAdventure() {
    engine::Button* adventure = btnAdventureMode.Get();
    if (PlayableTween* tween = btnAdventureTween.Get()) tween->PlayReverse();
    PlaySound(confirmAudio);
    // The timeout is applied before navigation is attempted, so it takes effect even when no
    // screen can be opened below.
    UIFlow::TimeoutButton(adventure, kAdventureTimeoutSeconds);
    MenuController* menu = MenuController::Instance().Get();
    UIFlow* flow = UIFlow::Instance().Get();
    // All three are needed to navigate; otherwise the tap ends after its tween, sound and timeout.
    if (menu == nullptr || flow == nullptr || menu->selectActScreen.type() == nullptr) return;
    // The button is passed as the source of the change, or null if it no longer exists.
    flow->GoToScreen(adventure != nullptr ? &adventure->gameObject() : nullptr, menu->selectActScreen.type(), false);
}

void SelectModeScreen::Reflect(engine::Fields<SelectModeScreen>& fields) {
    fields.Base<UIScreen>();
    fields.Field("btnBack", &SelectModeScreen::btnBack);
    fields.Field("btnAdventureMode", &SelectModeScreen::btnAdventureMode);
    fields.Field("btnAdventureTween", &SelectModeScreen::btnAdventureTween);
    fields.Field("otherButtons", &SelectModeScreen::otherButtons);
    fields.Field("confirmAudio", &SelectModeScreen::confirmAudio);
    fields.Field("tapAudio", &SelectModeScreen::tapAudio);
}

}  // namespace gloam
