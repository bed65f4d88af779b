#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ObjectIds.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Stable 64-bit ids of authored scene objects, for save data. Objects loaded from scene files (and the
// objects of prefab instances placed in them) are registered as they are built; objects made at run time
// have none (-1). Assets carry their own id (DataAsset::id).
class IdRegistry : public Service, public ObjectIds {
public:
    static constexpr std::int64_t kNone = -1;

    explicit IdRegistry(Application&) {}

    std::int64_t IdOf(const GameObject& object) const override;
    std::int64_t IdOf(const Component& component) const { return IdOf(component.gameObject()); }
    std::int64_t IdOf(const DataAsset& asset) const { return asset.id(); }

    // The live object with this id; null when the id is unknown among the loaded objects.
    GameObject* Find(std::int64_t id) const override;
    // The object of the id as a T: the object itself or its first T component; null when absent.
    template <class T>
    T* Find(std::int64_t id) const {
        GameObject* object = Find(id);
        if (object == nullptr) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            return object;
        } else {
            return object->GetComponent<T>();
        }
    }

    // Engine side. DataError when a live object has the id already.
    void Register(GameObject& object, std::int64_t id);
    // Drops the entries of destroyed objects (called when a scene is built).
    void ForgetDestroyed();
    std::size_t size() const { return objects_.size(); }

private:
    std::unordered_map<std::int64_t, Ref<GameObject>> objects_;
    std::unordered_map<std::uint64_t, std::int64_t> idsByHandle_;
};

}  // namespace engine
