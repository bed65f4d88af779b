#pragma once

#include <fmt/format.h>

#include "engine/core/Behaviour.h"
#include "game/combat/Character.h"
#include "game/foundation/Singleton.h"
