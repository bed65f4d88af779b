/*
 * A marker without fields or logic of its own; being present on an object is its whole meaning.
 */
#include "game/hero/ImmovableDescriptor.h"

#include "engine/assets/Reflection.h"

namespace gloam {

void ImmovableDescriptor::Reflect(engine::Fields<ImmovableDescriptor>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
