#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/IInitializable.h"
#include "game/ui/UIScreen.h"

namespace gloam {

// Play (a new run of the current act), Continue (on PC, with continue data) and the mode selection.
class MainMenuScreen final : public UIScreen, public IInitializable {
public:
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Button> btnSelectMode;
    engine::Ref<engine::Button> btnHeroes;
    engine::Ref<engine::Button> btnTown;

    void Init() override;
    void PlayGame();
    void ContinueGame();

    static void Reflect(engine::Fields<MainMenuScreen>& fields);

private:
    void OfferContinue();
    bool initialized_ = false;
};

}  // namespace gloam
