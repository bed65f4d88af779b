#pragma once

#include <string>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/ui/Image.h"
#include "game/persistence/StowSpecificPathSaveHelper.h"

namespace gloam {

// One comic offered at one spot: its first-time container until the comic has been seen, its repeat container
// afterwards. Its operations are called by name from regions and buttons (ShowComicFirstTime, ShowComic,
// ShowComicPerpetualy, CancelComicPerpetualy); each plays the comic through the level's comic screen, which
// the navigation stack opens over the paused level.
class ComicController final : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    static constexpr const char* kSaveFile = "ComicData.stow";

    // The comic template's resource path and its key in the comic save file.
    std::string comicId;
    float comicDuration = 10.0f;
    engine::Ref<engine::GameObject> firstTimeContainer;
    engine::Ref<engine::GameObject> perpetualContainer;
    float delayBeforeShowing = 1.0f;
    engine::Ref<engine::Image> delayImage;
    engine::RoutineHandle perpetualRoutine;

    // Per comic id: true while the first-time showing is still to come.
    static const StowSpecificPathSaveHelper& db();

    void ShowComicFirstTime();
    void ShowComic();
    void ShowComicPerpetualy();
    void CancelComicPerpetualy();

    void Awake() override;
    void Start() override;

    static void Reflect(engine::Fields<ComicController>& fields);

private:
    static engine::Routine RepeatWait(engine::Ref<ComicController> self);
};

}  // namespace gloam
