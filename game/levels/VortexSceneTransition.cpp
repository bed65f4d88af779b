/*
 * Shows an overlay around a scene change and uses its object's active state as the sign that a
 * transition is running. FadeIn activates the object and plays the fade, and FlashIn plays the
 * flash. The scene manager's loaded event then starts FadeOut, which reverses both tweens and
 * hides the object.
 */
#include "game/levels/VortexSceneTransition.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/routines/Waits.h"

namespace gloam {

void VortexSceneTransition::PostAwake() { MakePersistent(); }

void VortexSceneTransition::Start() {
    // The listener holds a reference rather than this, so a scene loaded after the overlay is
    // destroyed finds nothing to call.
    sceneLoadedListener_ = engine::Application::Current().sceneManager().sceneLoaded.Add(
        [self = engine::Ref<VortexSceneTransition>(*this)](engine::Scene& scene, engine::LoadSceneMode mode) {
            if (VortexSceneTransition* live = self.Get()) live->OnSceneLoaded(scene, mode);
        });
    gameObject().SetActive(false);
}

void VortexSceneTransition::OnDestroy() {
    // Zero means Start never subscribed. The application may also be gone already when objects are
    // destroyed at shutdown.
    if (sceneLoadedListener_ != 0 && engine::Application::HasCurrent()) {
        engine::Application::Current().sceneManager().sceneLoaded.Remove(sceneLoadedListener_);
    }
}

void VortexSceneTransition::FadeIn() {
    gameObject().SetActive(true);
    if (fadeInTween) fadeInTween->Play();
}

void VortexSceneTransition::FlashIn() {
    if (flashTween) flashTween->Play();
}

float VortexSceneTransition::FadeWaitSeconds() const {
    if (!fadeInTween || fadeInTween->css == nullptr) return 0.0f;
    return fadeInTween->css->duration.amount() + fadeInTween->css->delay.amount();
}

void VortexSceneTransition::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) {
    // A scene loaded without a FadeIn before it finds the overlay hidden and leaves it so.
    if (gameObject().activeInHierarchy()) StartRoutine(FadeOut());
}

engine::Routine VortexSceneTransition::FadeOut() {
    co_await engine::WaitForSeconds{kFadeOutDelaySeconds};
    if (flashTween) flashTween->PlayReverse();
    if (fadeInTween) fadeInTween->PlayReverse();
    // The wait follows the fade-in style alone. Without a tween or style it is zero.
    co_await engine::WaitForSeconds{FadeWaitSeconds()};
    gameObject().SetActive(false);
}

void VortexSceneTransition::Reflect(engine::Fields<VortexSceneTransition>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("fadeInTween", &VortexSceneTransition::fadeInTween);
    fields.Field("flashTween", &VortexSceneTransition::flashTween);
}

}  // namespace gloam
