#include "game/progression/OrbDropTable.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void OrbDropTable::Reflect(engine::Fields<OrbDropTable>& fields) { fields.Field("orbs", &OrbDropTable::orbs); }

}  // namespace gloam
