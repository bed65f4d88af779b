#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"

namespace gloam {

// Marks an object the hookshot cannot pull: the hero is pulled to it instead.
class ImmovableDescriptor : public engine::Behaviour {
public:
    static void Reflect(engine::Fields<ImmovableDescriptor>& fields);
};

}  // namespace gloam
