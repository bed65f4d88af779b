/*
 * Settles at Start whether a developer-only object stays: outside a debug build it deactivates
 * itself and returns before touching its children.
 */
#include "game/foundation/DebugOnly.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace gloam {

void DebugOnly::Start() {
    if (!engine::Application::Current().isDebugBuild()) {
        gameObject().SetActive(false);
        return;
    }
    engine::Transform& self = transform();
    // Deeper descendants keep their own active flags.
    for (int i = 0; i < self.childCount(); ++i) self.GetChild(i).gameObject().SetActive(true);
}

void DebugOnly::Reflect(engine::Fields<DebugOnly>& fields) { fields.Base<engine::Behaviour>(); }

}  // namespace gloam
