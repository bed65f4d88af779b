#pragma once

// Everything a .cpp needs to define a Reflect and register its class (see Fields.h and ClassRegistry.h).
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/CoreReflection.h"
#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/assets/ValueCodec.h"
