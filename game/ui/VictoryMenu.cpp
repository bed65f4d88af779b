/*
 * Holds back the usual screen show until a randomly picked poster has loaded; Continue then closes
 * the screen, asks for the main menu and clears the continue data.
 */
#include "game/ui/VictoryMenu.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/levels/LevelLoader.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/PosterLoader.h"
#include "game/ui/UIFlow.h"

namespace gloam {

void VictoryMenu::Start() {
    if (engine::Button* button = btnContinue.Get()) button->onClick.Add([this] { OnBTNContinueTap(); });
}

void VictoryMenu::Show(engine::GameObject* source, OnDone onDone) {
    engine::Ref<VictoryMenu> self(this);
    engine::Ref<engine::GameObject> from(source);
    PosterLoader::Load(victoryPoster, PosterLoader::RandomPath(victoryPosters), [self, from, onDone = std::move(onDone)]() mutable {
        // The menu may be destroyed while the poster loads, in which case nothing is shown and
        // onDone isn't called. The call names UIScreen::Show because a plain Show would come back
        // to this override and load another poster.
        if (VictoryMenu* menu = self.Get()) menu->UIScreen::Show(from.Get(), std::move(onDone));
    });
}

void VictoryMenu::OnBTNContinueTap() {
    if (UIFlow* flow = UIFlow::Instance().Get()) flow->CloseActiveScreen(nullptr);
    if (LevelLoader* loader = LevelLoader::Instance().Get()) loader->LoadMainMenu();
    // Hiding the button keeps a second tap from repeating these steps.
    if (engine::Button* button = btnContinue.Get()) button->gameObject().SetActive(false);
    SaveSystem::ClearContinueData();
}

void VictoryMenu::Reflect(engine::Fields<VictoryMenu>& fields) {
    fields.Base<UIScreen>();
    fields.Field("victoryPoster", &VictoryMenu::victoryPoster);
    fields.Field("btnContinue", &VictoryMenu::btnContinue);
    fields.Field("victoryPosters", &VictoryMenu::victoryPosters);
}

}  // namespace gloam
