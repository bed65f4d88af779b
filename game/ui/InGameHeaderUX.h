#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/EventParam.h"
#include "game/foundation/FadeCanvasGroupTween.h"
#include "game/foundation/RectTransformTween.h"

namespace gloam {

// The HUD's level header: it moves down out of the encounter bar's way, with some of its parts faded out,
// while the bar is up, and comes back when the bar has gone.
class InGameHeaderUX final : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> selfRectTransform;
    // The rest and the lowered layout, as reference rectangles.
    engine::Ref<engine::RectTransform> from;
    engine::Ref<engine::RectTransform> to;
    engine::Ref<RectTransformTween> lowerHeaderTween;
    std::vector<engine::Ref<FadeCanvasGroupTween>> fadeTweens;

    // Each move plays forward from the layout it starts at, so a restore during a lowering jumps down first.
    void LowerHeader();
    void RestoreHeader();

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<InGameHeaderUX>& fields);

private:
    void Move(const engine::Ref<engine::RectTransform>& start, const engine::Ref<engine::RectTransform>& end,
              float alphaFrom, float alphaTo);
    void OnEncounterBarAppears(const EventParam&) { LowerHeader(); }
    void OnEncounterBarDisappears(const EventParam&) { RestoreHeader(); }
};

}  // namespace gloam
