#include "game/services/ServicesClasses.h"

namespace gloam {

void RegisterServicesClasses() {
    // Nothing yet.
}

}  // namespace gloam
