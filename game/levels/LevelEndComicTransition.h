#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "game/levels/LevelEndCustomFlow.h"

namespace gloam {

class IScreen;

// Shows a comic full screen through the navigation stack and goes on once the comic screen has hidden.
class LevelEndComicTransition final : public LevelEndCustomFlow {
public:
    std::string comicId;
    float comicDuration = 5.0f;
    float endDelay = 0.0f;

    void Flow(std::function<void()> onDone) override;
    // The navigation stack's hidden handler: other screens are ignored.
    void OnFinishedWatchingComic(IScreen* screen);

    static void Reflect(engine::Fields<LevelEndComicTransition>& fields);

private:
    void OpenComic();

    std::function<void()> onDone_;
    int hiddenListener_ = 0;
};

}  // namespace gloam
