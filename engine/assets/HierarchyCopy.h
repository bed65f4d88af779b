#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;
struct ClassInfo;

// A copy of a live hierarchy (a scene object or a prefab template) with every reflected field of its objects
// and components; references to anything inside the original point to the copy, references outside stay.
// The target scene must be building: the copy's Awake and OnEnable are the caller's business.
class HierarchyCopy {
public:
    HierarchyCopy(const GameObject& original, Scene& scene, Transform* parent);

    GameObject& root() const { return *objects_.front().second; }
    // The copies in pre-order, the root first.
    std::vector<GameObject*> objects() const;
    // The copy of an object or component of the original; null when it was not copied.
    Object* CopyOf(const Object& source) const;

private:
    struct ComponentPair {
        const Component* source;
        Component* copy;
        const ClassInfo* info;
    };

    void CreateObjects(const GameObject& source, Scene& scene, Transform* parent);
    void CopyFields();

    std::unordered_map<const Object*, Object*> remap_;
    std::vector<std::pair<const GameObject*, GameObject*>> objects_;
    std::vector<ComponentPair> components_;
};

}  // namespace engine
