#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/foundation/PlayableTween.h"
#include "game/input/ControlScheme.h"
#include "game/input/PlayerInputHandlerPC.h"
#include "game/ui/IInitializable.h"
#include "game/ui/UIScreen.h"
#include "game/world/ComicDescriptor.h"

namespace gloam {

// The level screen that plays one comic over the paused level: it loads the comic's template, plays its
// intro, keeps it up for `comicDuration` (ten times faster while ComicSpeedUp is held, after the intro's
// first two seconds), plays its "Hide", and closes itself through the navigation stack. A hint tells how to
// speed up: by touch on MOBILE, by keyboard or gamepad on PC as the control scheme in use says.
class ComicScreen final : public UIScreen, public IInitializable {
public:
    static constexpr float kIntroSeconds = 2.0f;
    static constexpr float kSpeedUp = 10.0f;

    // The template's resource path; empty once the comic has closed.
    std::string currentComicID;
    float comicDuration = 10.0f;
    engine::Ref<PlayableTween> holdToSkipTween;
    engine::Ref<engine::GameObject> holdToSkipMobile;
    engine::Ref<engine::GameObject> holdToSkipPC;
    engine::Ref<engine::GameObject> holdToSkipJoystick;
    engine::Ref<PlayerInputHandlerPC> playerInputHandlerPC;

    // Writes the comic into the level's comic screen and opens it through the navigation stack; false (with
    // a warning) when the level has no comic screen.
    static bool Open(const std::string& comicId, float duration);

    void Init() override;
    void Show(engine::GameObject* source, OnDone onDone) override;
    void ChangeTextPC(ControlScheme scheme);

    // The comic on screen, or none.
    engine::GameObject* comic() const { return comic_.Get(); }

    static void Reflect(engine::Fields<ComicScreen>& fields);

private:
    static engine::Routine ComicRoutine(engine::Ref<ComicScreen> self, engine::Ref<engine::GameObject> source,
                                        OnDone onDone);
    // Puts the loaded template under the screen; false when it is not a comic.
    bool PlaceComic(const engine::GameObject& original);
    void SetComicSpeed(float speed);
    void Close();

    engine::Ref<engine::GameObject> comic_;
    engine::Ref<ComicDescriptor> descriptor_;
    int schemeListener_ = 0;
    engine::Ref<PlayerInputHandlerPC> listenedHandler_;
};

}  // namespace gloam
