#pragma once

#include "game/foundation/Singleton.h"
#include "game/hero/Hero.h"
