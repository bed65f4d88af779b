#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gloam {

// One template of the object pool: how many copies to make up front and whether more may be made.
struct ObjectPoolItem {
    engine::Ref<engine::GameObject> objectToPool;
    int amountToPool = 0;
    bool shouldExpand = false;

    ObjectPoolItem() = default;
    // A pool made on first request: no copies yet, and growable.
    explicit ObjectPoolItem(engine::Ref<engine::GameObject> prefab)
        : objectToPool(prefab), amountToPool(0), shouldExpand(true) {}

    static void Reflect(engine::Fields<ObjectPoolItem>& fields);
};

}  // namespace gloam
