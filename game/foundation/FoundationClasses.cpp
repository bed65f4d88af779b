/*
 * Registers the foundation's data assets and components with the engine in a single call, assets
 * first and components after, each group in alphabetical order.
 */
#include "game/foundation/FoundationClasses.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/AnimatorTween.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/AudioSettings.h"
#include "game/foundation/BatchUpdater.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/DebugOnly.h"
#include "game/foundation/DestroyMe.h"
#include "game/foundation/EaseCSS.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/FadeCanvasGroupTween.h"
#include "game/foundation/GameVersion.h"
#include "game/foundation/GeneralGameSettings.h"
#include "game/foundation/KeepObject.h"
#include "game/foundation/ObjectPooler.h"
#include "game/foundation/QualitySettingsPreset.h"
#include "game/foundation/RectTransformAnchoredPositionTween.h"
#include "game/foundation/RectTransformTween.h"
#include "game/foundation/ShakeCSS.h"
#include "game/foundation/SubscribableCollider.h"
#include "game/foundation/TransformScaleTween.h"
#include "game/foundation/TweenGroup.h"

namespace gloam {

// The list is kept by hand: a new class in this folder needs its header included above and a line
// here, under the macro that fits its base.
void RegisterFoundationClasses() {
    // Classes of this group hold shared data, such as GameVersion and GeneralGameSettings, which
    // derive from DataAsset.
    GLOAM_REGISTER_ASSET(EaseCSS);
    GLOAM_REGISTER_ASSET(GameVersion);
    GLOAM_REGISTER_ASSET(GeneralGameSettings);
    GLOAM_REGISTER_ASSET(QualitySettingsPreset);
    GLOAM_REGISTER_ASSET(ShakeCSS);
    // From here on the classes are behaviours placed in scenes, such as EventManager. For the
    // fade, the concrete tween is listed, not its base PlayableValueTween.
    GLOAM_REGISTER_COMPONENT(AnimatorTween);
    GLOAM_REGISTER_COMPONENT(AudioClipPlayer);
    GLOAM_REGISTER_COMPONENT(AudioSettings);
    GLOAM_REGISTER_COMPONENT(BatchUpdater);
    GLOAM_REGISTER_COMPONENT(CoroutineRunner);
    GLOAM_REGISTER_COMPONENT(DebugOnly);
    GLOAM_REGISTER_COMPONENT(DestroyMe);
    GLOAM_REGISTER_COMPONENT(EventManager);
    GLOAM_REGISTER_COMPONENT(FadeCanvasGroupTween);
    GLOAM_REGISTER_COMPONENT(KeepObject);
    GLOAM_REGISTER_COMPONENT(ObjectPooler);
    GLOAM_REGISTER_COMPONENT(RectTransformAnchoredPositionTween);
    GLOAM_REGISTER_COMPONENT(RectTransformTween);
    GLOAM_REGISTER_COMPONENT(SubscribableCollider);
    GLOAM_REGISTER_COMPONENT(TransformScaleTween);
    GLOAM_REGISTER_COMPONENT(TweenGroup);
}

}  // namespace gloam
