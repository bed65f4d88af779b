/*
 * Lists the fields that the quest kinds share; a kind brings them in through Base in its own
 * Reflect.
 */
#include "game/progression/QuestData.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void QuestData::Reflect(engine::Fields<QuestData>& fields) {
    fields.Field("icon", &QuestData::icon);
    fields.Field("title", &QuestData::title);
    fields.Field("description", &QuestData::description);
    fields.Field("goal", &QuestData::goal);
}

}  // namespace gloam
