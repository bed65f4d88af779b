#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/UIScreen.h"

namespace gloam {

// The end of the game, after the last level of the last act; shown directly, not through the stack. Its
// Continue goes back to the main menu once.
class VictoryMenu final : public UIScreen {
public:
    engine::Ref<engine::Image> victoryPoster;
    engine::Ref<engine::Button> btnContinue;
    std::vector<std::string> victoryPosters;

    void Show(engine::GameObject* source, OnDone onDone) override;
    void OnBTNContinueTap();

    void Start() override;

    static void Reflect(engine::Fields<VictoryMenu>& fields);
};

}  // namespace gloam
