/*
 * Builds a small level in which a comic can be opened over running play, for tests that need the
 * real comic content. LoadComicLevel must run first, since it creates the screen and the HUD; Open
 * then asks for a comic and lets a frame pass.
 */
#pragma once

#include <functional>

#include "game/foundation/EventManager.h"
#include "game/levels/ClearSpecificEnemiesCondition.h"
#include "game/levels/LevelController.h"
#include "game/ui/ComicScreen.h"
#include "game/ui/LevelHUDController.h"
#include "tests/game/ui/UIFixture.h"

namespace gloam::testing {

inline constexpr const char* kComic = "Comics/TutorialIntro";

// A level with its controller, the HUD and its comic screen with the three hints, on the shipped content
// (whose comics have an intro of 1.45 s and a "Hide" of 0.5 s).
class ComicFixture : public UIFixture {
protected:
    ComicFixture() : UIFixture(GLOAM_SOURCE_DIR "/content") {}

    // The gameplay type goes both to the level loader and to the controller's settings, so the two
    // agree. The extra step runs last, when screen and hud are already set.
    void LoadComicLevel(GameplayType type, std::function<void()> extra = nullptr) {
        LoadLevel(type, [this, type, extra] {
            Create("Events").AddComponent<EventManager>();
            auto& win = Create("Win").AddComponent<ClearSpecificEnemiesCondition>();
            win.charactersToClear = {&Create("Rat")};
            auto& level = Create("Level").AddComponent<LevelController>();
            level.settings = engine::DataAsset::Create<GeneralGameSettings>();
            level.settings->GameplayType = type;
            level.successConditions = {&win};
            engine::RectTransform& root = Element("ComicScreen", canvas->transform(), {0, 0, 1920, 1080});
            screen = &root.gameObject().AddComponent<ComicScreen>();
            screen->holdToSkipMobile = &Element("Touch", root.transform(), {0, 0, 10, 10}).gameObject();
            screen->holdToSkipPC = &Element("Keyboard", root.transform(), {0, 0, 10, 10}).gameObject();
            screen->holdToSkipJoystick = &Element("Gamepad", root.transform(), {0, 0, 10, 10}).gameObject();
            // The screen starts hidden, so a test that finds it showing knows that opening it did
            // that.
            root.gameObject().SetActive(false);
            hud = &canvas->gameObject().AddComponent<LevelHUDController>();
            hud->comicScreen.gameObject = &root.gameObject();
            if (extra) extra();
        });
        StepFrames(2);
    }

    bool Open(const char* id, float duration) {
        // The result is taken before the frame runs, so it tells whether the request was accepted,
        // not whether the comic loaded.
        const bool opened = ComicScreen::Open(id, duration);
        StepFrames(1);
        return opened;
    }

    // Both stay null until LoadComicLevel has run.
    ComicScreen* screen = nullptr;
    LevelHUDController* hud = nullptr;
};

}  // namespace gloam::testing
