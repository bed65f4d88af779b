/*
 * Maps ids to objects and object handles back to ids. Register writes both maps, and
 * ForgetDestroyed clears out what destroyed objects leave behind.
 */
#include "engine/assets/IdRegistry.h"

#include <fmt/format.h>

#include "engine/assets/DataError.h"

namespace engine {

std::int64_t IdRegistry::IdOf(const GameObject& object) const {
    auto it = idsByHandle_.find(object.handle().ToId());
    return it == idsByHandle_.end() ? kNone : it->second;
}

GameObject* IdRegistry::Find(std::int64_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.Get();
}

void IdRegistry::Register(GameObject& object, std::int64_t id) {
    if (id < 0) throw DataError(fmt::format("id {} of '{}' is negative", id, object.Path()));
    auto it = objects_.find(id);
    // The entry of a destroyed object may be replaced, so a scene loaded again can reuse its ids.
    if (it != objects_.end() && it->second) {
        throw DataError(fmt::format("id {} of '{}' is already used by '{}'", id, object.Path(), it->second->Path()));
    }
    objects_[id] = Ref<GameObject>(object);
    idsByHandle_[object.handle().ToId()] = id;
}

void IdRegistry::ForgetDestroyed() {
    std::erase_if(objects_, [](const auto& entry) { return !entry.second; });
    // Needs objects_ pruned first. If id 7 passed from a destroyed object to a new one, the old
    // handle still maps to 7 and is dropped here.
    std::erase_if(idsByHandle_, [this](const auto& entry) {
        auto it = objects_.find(entry.second);
        return it == objects_.end() || it->second.handle().ToId() != entry.first;
    });
}

}  // namespace engine
