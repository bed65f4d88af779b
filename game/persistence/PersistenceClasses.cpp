/*
 * Registers the save component and the four record types in one call, the component through one
 * macro and the records through another, so SaveSystem is not registered as plain data.
 */
#include "game/persistence/PersistenceClasses.h"

#include "engine/assets/Reflection.h"
#include "game/persistence/ActSessionSaveData.h"
#include "game/persistence/PersistantSaveData.h"
#include "game/persistence/QuestHelper.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/SceneSaveData.h"

namespace gloam {

void RegisterPersistenceClasses() {
    GLOAM_REGISTER_COMPONENT(SaveSystem);
    GLOAM_REGISTER_RECORD(ActSessionSaveData);
    GLOAM_REGISTER_RECORD(PersistantSaveData);
    GLOAM_REGISTER_RECORD(QuestHelper);
    GLOAM_REGISTER_RECORD(SceneSaveData);
}

}  // namespace gloam
