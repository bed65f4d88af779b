#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"

namespace gloam {

// Marks an object that exists for developers only: a release build switches it off before its first frame;
// a debug build switches its direct children on.
class DebugOnly final : public engine::Behaviour {
public:
    void Start() override;

    static void Reflect(engine::Fields<DebugOnly>& fields);
};

}  // namespace gloam
