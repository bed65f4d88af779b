#pragma once

#include <functional>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"

namespace gloam {

// A short sequence between the completion of a level and the load of the next scene. The level controller
// runs the first one it finds and goes on when the flow calls `onDone`, once.
class LevelEndCustomFlow : public engine::Behaviour {
public:
    virtual void Flow(std::function<void()> onDone) = 0;

    static void Reflect(engine::Fields<LevelEndCustomFlow>& fields) { fields.Base<engine::Behaviour>(); }

protected:
    LevelEndCustomFlow() = default;
};

}  // namespace gloam
