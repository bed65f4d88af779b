#pragma once

#include <memory>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGradient.h"
#include "game/camera/CameraShaker.h"
#include "game/foundation/EventParam.h"
#include "game/foundation/FadeCanvasGroupTween.h"
#include "game/foundation/RectTransformTween.h"
#include "game/foundation/ShakeCSS.h"
#include "game/ui/AnimatedProgressBar.h"
#include "game/ui/EncounterBarCSS.h"
#include "game/ui/IEncounterBar.h"
#include "game/ui/MultiText.h"

namespace gloam {

class WaveSpawn;

// The HUD bar that announces a fight and counts it down: for a wave encounter it fills to the encounter's
// enemies and loses one per enemy gone, for a boss it follows the boss's hit points. A wave encounter may
// also open the battle-zone banner. Its coming and going are announced for the quest panel, the header and
// the music.
class EncounterBar final : public engine::Behaviour, public IEncounterBar {
public:
    static constexpr float kAppearDelaySeconds = 0.5f;
    static constexpr float kFillSeconds = 1.0f;
    static constexpr float kDisappearDelaySeconds = 1.0f;

    // The whole bar; inactive while no encounter runs.
    engine::Ref<engine::GameObject> container;
    engine::Ref<AnimatedProgressBar> hitPointBar;
    engine::Ref<engine::UIGradient> hitPointBarGradient;
    engine::Ref<engine::Image> hitPointBarForeground;
    // Each on the object it moves or fades.
    engine::Ref<RectTransformTween> hitPointBarRectTransformTween;
    engine::Ref<RectTransformTween> portraitRectTransformTween;
    engine::Ref<RectTransformTween> nameLabelRectTransformTween;
    engine::Ref<FadeCanvasGroupTween> hitPointBarCanvasGroupTween;
    engine::Ref<FadeCanvasGroupTween> portraitCanvasGroupTween;
    engine::Ref<FadeCanvasGroupTween> nameLabelCanvasGroupTween;
    engine::Ref<engine::Image> portraitImage;
    engine::Ref<MultiText> nameLabel;
    engine::Ref<engine::Text> coloredText;
    // Played as each piece lands.
    std::shared_ptr<ShakeCSS> shakeSmallCSS;
    std::shared_ptr<ShakeCSS> shakeHardCSS;

    void ActivateBossEncounter(EnemyCharacter& boss, std::shared_ptr<engine::DataAsset> css) override;
    // Goes away after a second; for editor bindings.
    void Disappear();
    void LoadCSS(const EncounterBarCSS& css);

    int currentValue() const { return currentValue_; }
    int maxValue() const { return maxValue_; }

    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<EncounterBar>& fields);

private:
    void OnWaveSpawnActivated(const EventParam& param);
    void StartWaveEncounter(WaveSpawn& encounter, const EncounterBarCSS& css);
    void OnWaveEnemyKilled(const EventParam& param);
    void OnLastWaveCleared(const EventParam& param);
    void OnCharacterIsKilled(const EventParam& param);
    void Appear();
    void ShakeSmall();
    engine::Routine AppearRoutine();
    engine::Routine FillRoutine();
    engine::Routine DisappearRoutine(float delay);

    engine::Ref<CameraShaker> cameraShaker_;
    int currentValue_ = 0;
    int maxValue_ = 0;
};

}  // namespace gloam
