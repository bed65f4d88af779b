/*
 * Registers the modifier's three settings with reflection under their member names; it applies
 * none of them itself.
 */
#include "engine/navigation/NavMeshModifier.h"

#include "engine/assets/Reflection.h"

namespace engine {

void NavMeshModifier::Reflect(Fields<NavMeshModifier>& fields) {
    fields.Field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild);
    fields.Field("overrideArea", &NavMeshModifier::overrideArea);
    fields.Field("area", &NavMeshModifier::area);
}

}  // namespace engine
