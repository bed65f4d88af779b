/*
 * Runs the confirmation that ends a run. Show settles which poster to use and loads it, and the
 * load's callback then hands over to the base screen's Show, so the screen opens after the load.
 * Start wires both buttons: No closes the active screen through UIFlow, while Give up drops the
 * continue data, unpauses the level and loads the main menu.
 */
#include "game/ui/GiveUpMenu.h"

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/levels/LevelController.h"
#include "game/levels/LevelLoader.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/PosterLoader.h"
#include "game/ui/UIFlow.h"

namespace gloam {

void GiveUpMenu::Start() {
    if (engine::Button* button = btnNo.Get()) button->onClick.Add([this] { OnBTNNoTap(); });
    if (engine::Button* button = btnGiveUp.Get()) button->onClick.Add([this] { OnBTNGiveUpTap(); });
}

void GiveUpMenu::Show(engine::GameObject* source, OnDone onDone) {
    if (defeatedPosterPath.empty() && defeatedPostersPaths.size() >= 2) defeatedPosterPath = defeatedPostersPaths[1];
    engine::Ref<GiveUpMenu> self(this);
    engine::Ref<engine::GameObject> from(source);
    PosterLoader::Load(defeatedPosterImage, defeatedPosterPath, [self, from, onDone = std::move(onDone)]() mutable {
        // The qualified call runs the base version; a plain Show would come back to this override
        // and load the poster again. If the menu has gone by then, nothing is shown and onDone is
        // not run.
        if (GiveUpMenu* menu = self.Get()) menu->UIScreen::Show(from.Get(), std::move(onDone));
    });
}

void GiveUpMenu::OnBTNNoTap() {
    engine::Button* button = btnNo.Get();
    if (UIFlow* flow = UIFlow::Instance().Get()) flow->CloseActiveScreen(button != nullptr ? &button->gameObject() : nullptr);
}

void GiveUpMenu::OnBTNGiveUpTap() {
    SaveSystem::ClearContinueData();
    if (LevelController* level = LevelController::Instance().Get()) level->Unpause();
    if (LevelLoader* loader = LevelLoader::Instance().Get()) loader->LoadMainMenu();
}

void GiveUpMenu::Reflect(engine::Fields<GiveUpMenu>& fields) {
    fields.Base<UIScreen>();
    fields.Field("btnNo", &GiveUpMenu::btnNo);
    fields.Field("btnGiveUp", &GiveUpMenu::btnGiveUp);
    fields.Field("defeatedPosterImage", &GiveUpMenu::defeatedPosterImage);
    fields.Field("defeatedPostersPaths", &GiveUpMenu::defeatedPostersPaths);
    fields.Field("defeatedPosterPath", &GiveUpMenu::defeatedPosterPath);
}

}  // namespace gloam
