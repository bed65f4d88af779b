#pragma once

#include "game/foundation/EventParam.h"
#include "game/foundation/Handler.h"

namespace gloam {

// A listener of the event bus.
using EventHandler = Handler<const EventParam&>;

}  // namespace gloam
