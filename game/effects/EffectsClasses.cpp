#include "game/effects/EffectsClasses.h"

namespace gloam {

void RegisterEffectsClasses() {
    // Nothing yet.
}

}  // namespace gloam
