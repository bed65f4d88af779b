#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIColorEffect.h"
#include "game/foundation/PlayableTween.h"
#include "game/foundation/SerializableInterface.h"
#include "game/foundation/ShakeCSS.h"
#include "game/ui/ITextBox.h"
#include "game/ui/UIActStarAnimated.h"
#include "game/ui/UIScreen.h"

namespace gloam {

// The main menu's celebration of a completed act: a timed presentation of the stars the act session earned
// (one for the completion, one for no life lost, one for every started quest completed), each flying into a
// score slot, then the previous best and Continue, back to the main menu or on to the acts it unlocked.
class ActCompletedScreen final : public UIScreen {
public:
    engine::Ref<PlayableTween> slashTweens;
    engine::Ref<PlayableTween> heroPortraitTween;
    engine::Ref<PlayableTween> livesLostTabTweens;
    engine::Ref<PlayableTween> livesRequiredTabTween;
    engine::Ref<PlayableTween> questsCompletedTabTweens;
    engine::Ref<PlayableTween> questsRequiredTabTween;
    engine::Ref<PlayableTween> scoreTabTweens;
    engine::Ref<PlayableTween> previousBestGroup;
    engine::Ref<PlayableTween> actCompletedStretch;
    engine::Ref<PlayableTween> btnContinueTween;
    engine::Ref<engine::Button> btnContinue;
    SerializableInterface<ITextBox> actHeaderTitle;
    engine::Ref<UIActStarAnimated> actStar;
    engine::Ref<UIActStarAnimated> livesStar;
    engine::Ref<UIActStarAnimated> questsStar;
    engine::Ref<engine::GameObject> livesLostCompletedPanel;
    engine::Ref<engine::GameObject> questsCompletedPanel;
    SerializableInterface<ITextBox> livesLostCountText;
    SerializableInterface<ITextBox> questCountText;
    SerializableInterface<ITextBox> questsRequiredCount;
    std::vector<engine::Ref<engine::Transform>> scoreStarLocators;
    std::shared_ptr<ShakeCSS> impactShakeCSS;
    std::vector<engine::Ref<engine::UIColorEffect>> prevBestStarGrayscales;
    std::vector<engine::Ref<engine::Image>> prevBestStarImages;

    // The earned stars in flight order, known once the presentation counted them.
    const std::vector<engine::Ref<UIActStarAnimated>>& earnedStars() const { return earned_; }

    // Runs the presentation; `onDone` is never called.
    void Show(engine::GameObject* source, OnDone onDone) override;
    void OnContinue();

    static void Reflect(engine::Fields<ActCompletedScreen>& fields);

private:
    static engine::Routine Presentation(engine::Ref<ActCompletedScreen> self);
    void Earn(const engine::Ref<UIActStarAnimated>& star);
    void Impact();

    std::vector<engine::Ref<UIActStarAnimated>> earned_;
};

}  // namespace gloam
