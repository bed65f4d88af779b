#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/foundation/SerializableInterface.h"
#include "game/ui/ITextBox.h"
#include "game/ui/UIScreen.h"

namespace gloam {

// The touch main menu's continue prompt over the main menu: the act of the saved run and its play time,
// Continue from its last checkpoint or Give up the run.
class GameInProgressScreen final : public UIScreen {
public:
    SerializableInterface<ITextBox> actTitleText;
    SerializableInterface<ITextBox> timePlayedText;
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Button> btnGiveUp;

    // Minutes and seconds of a span, two digits each; whole hours are not shown (3725 s reads 02:05).
    static std::string FormatPlayTime(int seconds);

    // Each show wires the two buttons afresh, so a prompt shown again still acts once a click.
    void Show(engine::GameObject* source, OnDone onDone) override;

    static void Reflect(engine::Fields<GameInProgressScreen>& fields);
};

}  // namespace gloam
