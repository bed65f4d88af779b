#include "game/combat/Bullet.h"
#include "game/hero/IHeroPowerStats.h"
#include "game/progression/PlayerState.h"
