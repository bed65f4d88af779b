#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/PlayableTween.h"
#include "game/ui/UIScreen.h"

namespace gloam {

// The PC title: on the first visit of a run of the program it waits for any button of any device, then slides
// its panel in and moves the logo into place; later visits show the end layout and go on at once.
class MainMenuBackgroundPC final : public UIScreen {
public:
    static constexpr float kLogoSeconds = 0.25f;

    static inline bool firstTimeSeeingInSession = true;

    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::RectTransform> containerFrom;
    engine::Ref<engine::RectTransform> containerTo;
    std::shared_ptr<EaseCSS> containerCSS;
    engine::Ref<PlayableTween> btnPressAnykeyTween;
    engine::Ref<engine::RectTransform> logo;
    engine::Ref<engine::RectTransform> logoTo;
    engine::Ref<engine::RectTransform> logoReparent;

    // Not the base show: no activation and no cascade.
    void Show(engine::GameObject* source, OnDone onDone) override;

    void Start() override;

    static void Reflect(engine::Fields<MainMenuBackgroundPC>& fields);

private:
    static engine::Routine TitleAnimation(engine::Ref<MainMenuBackgroundPC> self, OnDone onDone);
    void MoveLogoUnderItsNewParent();
};

}  // namespace gloam
