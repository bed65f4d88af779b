#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Notifier.h"
#include "game/foundation/MonoSingleton.h"
#include "game/ui/IScreen.h"

namespace gloam {

// The navigation stack of a scene. For now only the two flow events the input manager hears; the stack and
// its screens come with the user interface.
class UIFlow : public MonoSingleton<UIFlow> {
public:
    // A screen was opened on an empty stack, after it was shown and pushed.
    engine::Notifier<IScreen*> onScreenStartedFlow;
    // Closing the top screen left the stack empty, right after the pop.
    engine::Notifier<> onLastScreenDeactivated;

    static void Reflect(engine::Fields<UIFlow>& fields);
};

}  // namespace gloam
