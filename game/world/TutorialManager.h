#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "game/persistence/StowSpecificPathSaveHelper.h"

namespace gloam {

// The level's tutorials: before its first frame it creates, at the world origin, the template of every
// listed tutorial that the player has not completed yet (each id is also the template's resource path).
class TutorialManager final : public engine::Behaviour {
public:
    static constexpr const char* kSaveFile = "TutorialData.stow";

    // A tutorial's record in the tutorial save file; only ever written completed.
    struct TutorialHelper {
        bool completed = false;
        static void Reflect(engine::Fields<TutorialHelper>& fields);
    };

    std::vector<std::string> tutorialIds;

    static const StowSpecificPathSaveHelper& db();
    static bool IsCompleted(const std::string& tutorialId);

    void Start() override;

    static void Reflect(engine::Fields<TutorialManager>& fields);
};

}  // namespace gloam
