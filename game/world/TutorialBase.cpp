/*
 * Completion is stored under the tutorial's id through TutorialManager's save helper, where
 * TutorialManager::Start looks before creating templates.
 */
#include "game/world/TutorialBase.h"

#include "engine/assets/Reflection.h"
#include "game/world/TutorialManager.h"

namespace gloam {

void TutorialBase::Complete() {
    // Without an id nothing is recorded.
    if (tutorialId.empty()) return;
    TutorialManager::db().Save(tutorialId, TutorialManager::TutorialHelper{true});
}

void TutorialBase::Reflect(engine::Fields<TutorialBase>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("tutorialId", &TutorialBase::tutorialId);
}

}  // namespace gloam
