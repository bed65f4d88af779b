#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/ui/BattleZoneScreenCSS.h"
#include "game/ui/MultiText.h"
#include "game/ui/UIScreen.h"

namespace gloam {

// The banner that announces a wave encounter. It is opened through the navigation stack, so the level pauses
// while it is up, and closes itself `duration` seconds of real time after it showed.
class BattleZoneScreen final : public UIScreen {
public:
    float duration = 5.0f;
    engine::Ref<MultiText> topText;
    engine::Ref<MultiText> botText;

    // Without a style the previous texts stay.
    void SetCSS(const BattleZoneScreenCSS* css);
    void Show(engine::GameObject* source, OnDone onDone) override;

    static void Reflect(engine::Fields<BattleZoneScreen>& fields);

private:
    bool OnStack() const;
    bool OnTop() const;
    // Closes the banner once it is the top screen: a screen opened over it meanwhile is left open, and the
    // banner goes when it is on top again. Nothing happens once it has left the stack.
    static engine::Routine CloseItselfLater(engine::Ref<BattleZoneScreen> banner, float seconds);
};

}  // namespace gloam
