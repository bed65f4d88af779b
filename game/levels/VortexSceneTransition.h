#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/foundation/FadeCanvasGroupTween.h"
#include "game/foundation/MonoSingleton.h"

namespace engine {
class Scene;
enum class LoadSceneMode;
}  // namespace engine

namespace gloam {

// The transition overlay: fades in before a load, flashes when the new scene is ready, and fades out once it
// has loaded. It survives every scene load; duplicates in later scenes remove themselves. Hidden (its object
// inactive) except while a transition is under way.
class VortexSceneTransition final : public MonoSingleton<VortexSceneTransition> {
public:
    static constexpr float kFadeOutDelaySeconds = 0.1f;

    engine::Ref<FadeCanvasGroupTween> fadeInTween;
    engine::Ref<FadeCanvasGroupTween> flashTween;

    void FadeIn();
    void FlashIn();
    // The fade-in style's duration plus its delay, rolled anew.
    float FadeWaitSeconds() const;

    void PostAwake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<VortexSceneTransition>& fields);

private:
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    engine::Routine FadeOut();

    int sceneLoadedListener_ = 0;
};

}  // namespace gloam
