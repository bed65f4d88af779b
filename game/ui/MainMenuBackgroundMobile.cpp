/*
 * Delays the usual screen show until the act's picture has been loaded: Show passes the base show
 * as the continuation of ReloadBackground.
 */
#include "game/ui/MainMenuBackgroundMobile.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "game/progression/ActManager.h"
#include "game/ui/PosterLoader.h"

namespace gloam {

void MainMenuBackgroundMobile::Show(engine::GameObject* source, OnDone onDone) {
    // The load may finish after either object is gone, so both are held as Refs and looked up
    // then.
    engine::Ref<MainMenuBackgroundMobile> self(this);
    engine::Ref<engine::GameObject> from(source);
    ReloadBackground([self, from, onDone = std::move(onDone)]() mutable {
        if (MainMenuBackgroundMobile* title = self.Get()) title->UIScreen::Show(from.Get(), std::move(onDone));
    });
}

void MainMenuBackgroundMobile::ReloadBackground(std::function<void()> onDone) {
    auto act = ActManager::Instance()->currentAct();
    std::string path = act != nullptr && act->config != nullptr ? act->config->menuBackground.path : std::string();
    if (path.empty()) engine::Log::Warning("MainMenuBackgroundMobile: the current act has no menu background");
    // An empty path is passed on as well, because the screen's show depends on the loader calling
    // onDone.
    PosterLoader::Load(backgroundImage, path, std::move(onDone));
}

void MainMenuBackgroundMobile::Reflect(engine::Fields<MainMenuBackgroundMobile>& fields) {
    fields.Base<UIScreen>();
    fields.Field("backgroundImage", &MainMenuBackgroundMobile::backgroundImage);
}

}  // namespace gloam
