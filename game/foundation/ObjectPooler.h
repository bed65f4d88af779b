#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/foundation/CollectableItem.h"
#include "game/foundation/ObjectPoolItem.h"

namespace gloam {

// Ready copies of templates (projectiles, shrapnel, floating texts), handed out instead of made anew, and
// the pickup template of each kind. A copy is free while it is inactive: the caller activates what it gets
// and hands it back by deactivating it. Pools only grow; their copies live as long as the scene.
class ObjectPooler final : public engine::Behaviour {
public:
    // The last pooler made; every user goes through it.
    static engine::Ref<ObjectPooler> SharedInstance() { return sharedInstance_; }

    std::vector<ObjectPoolItem> itemsToPool;
    std::vector<CollectableItem> collectableItems;
    engine::Ref<engine::Transform> objectPoolParentTransform;

    void Awake() override;
    // Makes the pools; a request that comes first makes them then.
    void Start() override;

    // The first free copy; a new one when none is free and the template may grow; none otherwise. A template
    // asked for the first time gets a growable pool of its own.
    engine::GameObject* GetPooledObject(const engine::GameObject& objectToPool);
    // Exactly `amount` free copies, making the missing ones when the template may grow; none when it may not
    // (the pool is then unchanged). The copies stay free until the caller activates them.
    std::optional<std::vector<engine::GameObject*>> GetPooledObjects(const engine::GameObject& objectToPool,
                                                                     int amount);
    // A free copy from the shared pool, or without a pool (or room in it) a new inactive copy destroyed after
    // `lifetime` seconds: shots that only deactivate themselves never pile up either way.
    static engine::GameObject& PooledOrTemporary(const engine::GameObject& objectToPool, float lifetime);
    // std::out_of_range when no template is listed for the kind.
    engine::GameObject& GetCollectablePrefab(CollectableType type);

    static void Reflect(engine::Fields<ObjectPooler>& fields);

private:
    using Copies = std::vector<engine::Ref<engine::GameObject>>;

    void SetUp();
    Copies& PoolOf(const engine::GameObject& objectToPool);
    const ObjectPoolItem* ExpandableItemOf(const engine::GameObject& objectToPool) const;
    engine::GameObject& MakeCopy(const engine::GameObject& objectToPool, Copies& copies);

    static inline engine::Ref<ObjectPooler> sharedInstance_;

    bool setUp_ = false;
    // By template; copies in the order they were made.
    std::unordered_map<std::uint64_t, Copies> pooledObjects_;
    std::map<CollectableType, engine::Ref<engine::GameObject>> collectablePrefabs_;
};

}  // namespace gloam
