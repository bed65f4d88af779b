#include "game/ai/AiClasses.h"

namespace gloam {

void RegisterAiClasses() {
    // Nothing yet.
}

}  // namespace gloam
