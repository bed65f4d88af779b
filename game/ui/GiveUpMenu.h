#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/UIScreen.h"

namespace gloam {

// The confirmation behind the pause screen's Give up: No goes back, Give up ends the run at the main menu.
class GiveUpMenu final : public UIScreen {
public:
    engine::Ref<engine::Button> btnNo;
    engine::Ref<engine::Button> btnGiveUp;
    engine::Ref<engine::Image> defeatedPosterImage;
    std::vector<std::string> defeatedPostersPaths;
    // Empty: the second of the paths, kept for later shows; none with fewer than two paths.
    std::string defeatedPosterPath;

    void Show(engine::GameObject* source, OnDone onDone) override;
    void OnBTNNoTap();
    void OnBTNGiveUpTap();

    void Start() override;

    static void Reflect(engine::Fields<GiveUpMenu>& fields);
};

}  // namespace gloam
