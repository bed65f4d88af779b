/*
 * Keeps one list of copies per template, keyed by the template's id, and finds a free copy by
 * scanning that list for an inactive one. Start or the first request runs SetUp, which fills the
 * listed pools and the pickup table. Requests then go through PoolOf, which also opens pools for
 * unlisted templates, and fall back on MakeCopy where the template's entry allows growth.
 * PooledOrTemporary is the static way in and works without a pooler.
 */
#include "game/foundation/ObjectPooler.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/Instantiate.h"
#include "engine/assets/Reflection.h"

namespace gloam {
namespace {

// The const_cast only satisfies Ref, which takes a mutable pointer; the template is not changed.
std::uint64_t KeyOf(const engine::GameObject& objectToPool) {
    return engine::Ref<engine::GameObject>(const_cast<engine::GameObject*>(&objectToPool)).ToId();
}

// A copy a user destroyed, despite the rule, is dropped from its pool rather than handed out.
void DropDestroyed(std::vector<engine::Ref<engine::GameObject>>& copies) {
    std::erase_if(copies, [](const engine::Ref<engine::GameObject>& copy) { return !copy; });
}

// Reads the state in the hierarchy, so a copy under a switched-off parent also counts as free.
bool IsFree(const engine::Ref<engine::GameObject>& copy) { return !copy->activeInHierarchy(); }

std::string_view KindName(CollectableType type) {
    for (const auto& [name, value] : engine::EnumDescriptionOf<CollectableType>().members) {
        if (value == type) return name;
    }
    // A value without a listed name still gives the error message something to print.
    return "?";
}

}  // namespace

void ObjectPooler::Awake() { sharedInstance_ = this; }

void ObjectPooler::Start() { SetUp(); }

void ObjectPooler::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    for (const ObjectPoolItem& item : itemsToPool) {
        const engine::GameObject& objectToPool = *item.objectToPool;
        // try_emplace leaves an existing pool alone and reports it through `added`, which is how a
        // repeated template is noticed.
        auto [pool, added] = pooledObjects_.try_emplace(KeyOf(objectToPool));
        if (!added) {
            throw std::invalid_argument(
                fmt::format("{}: the template {} is listed twice in itemsToPool", DebugName(), objectToPool.DebugName()));
        }
        for (int i = 0; i < item.amountToPool; ++i) MakeCopy(objectToPool, pool->second);
    }
    // A later entry for a kind replaces an earlier one.
    for (const CollectableItem& item : collectableItems) collectablePrefabs_[item.type] = item.prefab;
}

ObjectPooler::Copies& ObjectPooler::PoolOf(const engine::GameObject& objectToPool) {
    // Must come before the emplace: a listed template requested early would otherwise get a second
    // entry, and SetUp would then reject it as listed twice.
    SetUp();
    auto [pool, added] = pooledObjects_.try_emplace(KeyOf(objectToPool));
    // The new entry has amount 0 and may expand, so ExpandableItemOf finds it and the first
    // request can make a copy.
    if (added) itemsToPool.emplace_back(const_cast<engine::GameObject*>(&objectToPool));
    DropDestroyed(pool->second);
    return pool->second;
}

// The result points into itemsToPool, which PoolOf may grow, so use it at once; the callers here
// only test it for null.
const ObjectPoolItem* ObjectPooler::ExpandableItemOf(const engine::GameObject& objectToPool) const {
    for (const ObjectPoolItem& item : itemsToPool) {
        if (item.objectToPool == &objectToPool && item.shouldExpand) return &item;
    }
    return nullptr;
}

engine::GameObject& ObjectPooler::MakeCopy(const engine::GameObject& objectToPool, Copies& copies) {
    engine::GameObject& copy = objectPoolParentTransform
                                   ? engine::Instantiate(objectToPool, *objectPoolParentTransform)
                                   : engine::Instantiate(objectToPool);
    // Switched off before it is listed, because inactive is what marks a copy as free.
    copy.SetActive(false);
    copies.emplace_back(&copy);
    return copy;
}

engine::GameObject* ObjectPooler::GetPooledObject(const engine::GameObject& objectToPool) {
    Copies& copies = PoolOf(objectToPool);
    for (const engine::Ref<engine::GameObject>& copy : copies) {
        if (IsFree(copy)) return copy.Get();
    }
    if (ExpandableItemOf(objectToPool) == nullptr) return nullptr;
    return &MakeCopy(objectToPool, copies);
}

// With 3 free copies and an amount of 5, a growable template gets 2 new ones and any other yields
// nullopt. An amount of 0 gives an empty list, not nullopt.
std::optional<std::vector<engine::GameObject*>> ObjectPooler::GetPooledObjects(const engine::GameObject& objectToPool,
                                                                               int amount) {
    if (amount < 0) throw std::invalid_argument(fmt::format("{}: cannot hand out {} copies", DebugName(), amount));
    Copies& copies = PoolOf(objectToPool);
    std::vector<engine::GameObject*> found;
    for (const engine::Ref<engine::GameObject>& copy : copies) {
        if (static_cast<int>(found.size()) == amount) break;
        if (IsFree(copy)) found.push_back(copy.Get());
    }
    if (static_cast<int>(found.size()) == amount) return found;
    if (ExpandableItemOf(objectToPool) == nullptr) return std::nullopt;
    while (static_cast<int>(found.size()) < amount) found.push_back(&MakeCopy(objectToPool, copies));
    return found;
}

engine::GameObject& ObjectPooler::PooledOrTemporary(const engine::GameObject& objectToPool, float lifetime) {
    ObjectPooler* pooler = SharedInstance().Get();
    if (engine::GameObject* pooled = pooler != nullptr ? pooler->GetPooledObject(objectToPool) : nullptr) return *pooled;
    engine::GameObject& copy = engine::Instantiate(objectToPool);
    copy.SetActive(false);
    // This copy is in no pool, so the timed destruction is what removes it, whether or not the
    // caller deactivates it earlier.
    engine::Object::Destroy(&copy, lifetime);
    return copy;
}

engine::GameObject& ObjectPooler::GetCollectablePrefab(CollectableType type) {
    SetUp();
    auto it = collectablePrefabs_.find(type);
    // A kind whose template is empty or destroyed is treated like an unlisted one.
    if (it == collectablePrefabs_.end() || !it->second) {
        throw std::out_of_range(fmt::format("{}: no pickup template for the kind {}", DebugName(), KindName(type)));
    }
    return *it->second;
}

void ObjectPooler::Reflect(engine::Fields<ObjectPooler>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("itemsToPool", &ObjectPooler::itemsToPool);
    fields.Field("collectableItems", &ObjectPooler::collectableItems);
    fields.Field("objectPoolParentTransform", &ObjectPooler::objectPoolParentTransform);
}

}  // namespace gloam
