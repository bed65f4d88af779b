/*
 * Describes the filter's mesh pointer to reflection as the field "mesh".
 */
#include "engine/rendering/MeshFilter.h"

#include "engine/assets/Reflection.h"

namespace engine {

void MeshFilter::Reflect(Fields<MeshFilter>& fields) { fields.Field("mesh", &MeshFilter::sharedMesh); }

}  // namespace engine
