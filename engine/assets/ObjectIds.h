#pragma once

#include <cstdint>

namespace engine {

class GameObject;

// How `Ref<T>` fields name scene objects in JSON: ids local to the file while a file is loaded, stable ids
// (IdRegistry) in save data.
class ObjectIds {
public:
    virtual ~ObjectIds() = default;
    // -1 when the object has no id here.
    virtual std::int64_t IdOf(const GameObject& object) const = 0;
    // Null when the id names nothing; a file's ids throw DataError instead, as a dangling reference.
    virtual GameObject* Find(std::int64_t id) const = 0;
};

}  // namespace engine
