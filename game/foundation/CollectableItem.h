#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/CollectableType.h"

namespace gloam {

// The pickup template of one kind, as the object pool lists them.
struct CollectableItem {
    CollectableType type = CollectableType::None;
    engine::Ref<engine::GameObject> prefab;

    static void Reflect(engine::Fields<CollectableItem>& fields);
};

}  // namespace gloam
