/*
 * Start filters the listed ids by their saved completion and instantiates the template of each one
 * left. Tutorials write to the same save file through db() when they complete.
 */
#include "game/world/TutorialManager.h"

#include <fmt/format.h>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/Resources.h"
#include "game/foundation/GRLogger.h"

namespace gloam {

void TutorialManager::TutorialHelper::Reflect(engine::Fields<TutorialHelper>& fields) {
    fields.Field("completed", &TutorialHelper::completed);
}

// The helper is built on the first call and shared by all later callers.
const StowSpecificPathSaveHelper& TutorialManager::db() {
    static const StowSpecificPathSaveHelper helper(kSaveFile);
    return helper;
}

bool TutorialManager::IsCompleted(const std::string& tutorialId) {
    // The default record passed along has completed set to false, so it stands for a tutorial not
    // yet done.
    return db().Load(tutorialId, TutorialHelper{}).completed;
}

void TutorialManager::Start() {
    // With nothing listed the whole game object goes, not just this component.
    if (tutorialIds.empty()) {
        engine::Object::Destroy(gameObject());
        return;
    }
    std::vector<std::string> pending;
    for (const std::string& id : tutorialIds) {
        // All ids are checked before the first template is created. An id listed twice is kept
        // twice.
        if (!IsCompleted(id)) pending.push_back(id);
    }
    for (const std::string& id : pending) {
        engine::Ref<engine::GameObject> original = engine::Resources::Load<engine::GameObject>(id);
        // A missing template costs only its own tutorial; the loop goes on with the next id.
        if (!original) {
            GRLogger::Warning(fmt::format("No tutorial template at '{}'", id));
            continue;
        }
        engine::Instantiate(*original.Get(), engine::Vector3::zero(), engine::Quaternion::identity());
    }
}

void TutorialManager::Reflect(engine::Fields<TutorialManager>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("tutorialIds", &TutorialManager::tutorialIds);
}

}  // namespace gloam
