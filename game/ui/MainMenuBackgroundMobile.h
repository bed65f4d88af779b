#pragma once

#include <functional>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/UIScreen.h"

namespace gloam {

// The touch title: the current act's menu background, loaded before the screen shows.
class MainMenuBackgroundMobile final : public UIScreen {
public:
    engine::Ref<engine::Image> backgroundImage;

    void Show(engine::GameObject* source, OnDone onDone) override;
    // `onDone` runs once the load has completed, with or without a picture: an act without one must not
    // leave the player on an empty title forever.
    void ReloadBackground(std::function<void()> onDone);

    static void Reflect(engine::Fields<MainMenuBackgroundMobile>& fields);
};

}  // namespace gloam
