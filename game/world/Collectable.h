#pragma once

#include "engine/core/Behaviour.h"
#include "game/foundation/CollectableType.h"

namespace gloam {

// A pickup's collecting part. So far only its kinds, by which the object pool keys the pickup templates.
class Collectable : public engine::Behaviour {
public:
    using CollectableType = gloam::CollectableType;
};

}  // namespace gloam
