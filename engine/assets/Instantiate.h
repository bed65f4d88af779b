#pragma once

#include <concepts>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
struct Placement {
    Transform* parent = nullptr;
    // Without a pose: true puts the copy where the original is in the world, false keeps its local values.
    bool worldSpace = true;
    bool hasPose = false;
    Vector3 position;
    Quaternion rotation;
};
// The copy's counterpart of `original` (an object, or a component of it).
Object& InstantiateCopy(const Object& original, const Placement& placement);
}  // namespace detail

template <class T>
concept Instantiable = std::same_as<T, GameObject> || std::derived_from<T, Component>;

// Copies `original`'s object (a scene object or a prefab template from AssetDatabase::LoadPrefab or
// Resources::Load) with its children and every reflected field; references inside the copy point to the copy,
// references outside stay. The copy joins the active scene (or the parent's), then its active objects get
// Awake and OnEnable; Start comes next frame. Made at run time, it has no stable id. For a component, the
// result is the copy's corresponding component. Components of unregistered classes are left out (an error
// is logged).
template <Instantiable T>
T& Instantiate(const T& original) {
    return dynamic_cast<T&>(detail::InstantiateCopy(original, {}));
}

// Under `parent`, keeping the original's local position, rotation and scale unless instantiateInWorldSpace.
template <Instantiable T>
T& Instantiate(const T& original, Transform& parent, bool instantiateInWorldSpace = false) {
    return dynamic_cast<T&>(detail::InstantiateCopy(original, {&parent, instantiateInWorldSpace, false, {}, {}}));
}

// At a world position and rotation, optionally under `parent`.
template <Instantiable T>
T& Instantiate(const T& original, Vector3 position, Quaternion rotation) {
    return dynamic_cast<T&>(detail::InstantiateCopy(original, {nullptr, true, true, position, rotation}));
}

template <Instantiable T>
T& Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform& parent) {
    return dynamic_cast<T&>(detail::InstantiateCopy(original, {&parent, true, true, position, rotation}));
}

}  // namespace engine
