#include "game/world/WorldClasses.h"

#include "engine/assets/Reflection.h"
#include "game/world/CollectablesDropTable.h"
#include "game/world/DropCollectables.h"

namespace gloam {

void RegisterWorldClasses() {
    GLOAM_REGISTER_ASSET(CollectablesDropTable);
    GLOAM_REGISTER_COMPONENT(DropCollectables);
}

}  // namespace gloam
