#pragma once

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/foundation/PlayableTween.h"
#include "game/ui/IScreen.h"

namespace engine {
class GameObject;
}

namespace gloam {

// The base of every screen: it appears by playing its tweens forward as a cascade, `cascadeDelay` apart, and
// disappears by playing them in reverse; the waits for the end run on real time on the shared routine host,
// so screens animate while the game is paused and finish even when the screen's object goes inactive.
class UIScreen : public engine::Behaviour, public IScreen {
public:
    float cascadeDelay = 0.1f;
    std::vector<engine::Ref<PlayableTween>> tweens;
    // Given keyboard and gamepad focus when shown; none clears the focus.
    engine::Ref<engine::GameObject> defaultSelected;

    void Show(engine::GameObject* source, OnDone onDone) override;
    void Hide(engine::GameObject* source, OnDone onDone) override;

    void EnableScreen(bool enabled);
    void SetScreenInteractability(bool) {}

    // Hands itself to every back button below it, inactive ones included.
    void Awake() override;

    static void Reflect(engine::Fields<UIScreen>& fields);

private:
    // Plays the cascade (skipping the tween on `source`) and returns how long the screen waits for it.
    float PlayCascade(engine::GameObject* source, bool forward);
    static engine::Routine WaitThenShown(float seconds, OnDone onDone);
    static engine::Routine WaitThenHidden(float seconds, OnDone onDone, engine::Ref<engine::GameObject> screen);
};

}  // namespace gloam
