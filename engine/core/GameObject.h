/*
 * Defines the scene object that owns its components and has its place in the tree through its
 * Transform. AddComponent works out from the type which frame hooks a behaviour overrides, then
 * hands the component to Attach, which stores it and may activate it at once. Searches downward
 * share VisitHierarchy, a pre-order walk that can stop early, while GetComponentInParent follows
 * the parent chain. Those two bodies need the complete Transform, so they come after its header,
 * which is included near the end.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

namespace detail {
// A hook counts as overridden unless the class plainly inherits Behaviour's empty one.
template <class T>
constexpr bool InheritsFixedUpdate = requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>; };
// A pointer to an inherited member has the type of the class that declares it, so an override in T
// or in a class between T and Behaviour gives a different type and the result is false. If
// &T::Update cannot be formed, say because Update is private or overloaded, the result is false
// too, and the hook counts as overridden.
template <class T>
constexpr bool InheritsUpdate = requires { requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>; };
template <class T>
constexpr bool InheritsLateUpdate = requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>; };
}  // namespace detail

class GameObject final : public Object {
public:
    // Made in the active scene (or under `parent`, in its scene).
    static GameObject& Create(std::string name = "GameObject");
    static GameObject& Create(std::string name, Transform& parent);

    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    int layer() const { return layer_; }
    void SetLayer(int layer);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view value) const { return tag == value; }
    // Reports that destruction has been scheduled, so it can be true while the object and its
    // components still exist.
    bool isDestroyed() const { return destroyScheduled_; }

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    std::string Path() const;
    std::string DebugName() const override { return "'" + Path() + "'"; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Pre-order from this object; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The search starts at this object itself, then goes from parent to parent.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Active objects only.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Grows whenever this object's subtree changes shape: objects added, removed, moved or reordered under it,
    // switched on or off (itself too), or given or rid of components. Caches of subtree walks key on it.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

    // Visits this object and its descendants in pre-order; the visitor returns false to stop.
    template <class F>
    bool VisitHierarchy(F&& visitor, bool includeInactive = true) const;

private:
    friend class Application;
    friend class Transform;
    friend class SceneManager;

    GameObject(std::string name, Scene& scene);
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void CollectActivityChanges(std::vector<GameObject*>& changed);
    void ActivateComponents();
    void DeactivateComponents();
    void SetScene(Scene& scene);
    bool ParentActive() const;
    // This object and every ancestor changed shape.
    void MarkHierarchyChanged();

    // Points into components_, which owns the transform; set by the constructor.
    Transform* transform_ = nullptr;
    Scene* scene_ = nullptr;
    int layer_ = 0;
    // The object's own switch, kept even while an ancestor is off.
    bool activeSelf_ = true;
    // Cached result of activeSelf_ and the parent's activeInHierarchy_: an object with activeSelf_
    // true under an inactive parent has false here. RefreshActiveInHierarchy must run after either
    // input changes.
    bool activeInHierarchy_ = true;
    bool destroyScheduled_ = false;
    std::size_t storeIndex_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    // Held by pointer so that a component keeps its address when the vector grows, which the
    // references returned by AddComponent rely on.
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    // T's constructor runs before Attach sets gameObject_, so it must not rely on having a game
    // object.
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    if constexpr (std::is_base_of_v<Behaviour, T>) {
        Behaviour& behaviour = component;
        // The flags must be set before Attach, which may activate the component straight away.
        behaviour.wantsFixedUpdate_ = !detail::InheritsFixedUpdate<T>;
        behaviour.wantsUpdate_ = !detail::InheritsUpdate<T>;
        behaviour.wantsLateUpdate_ = !detail::InheritsLateUpdate<T>;
    }
    Attach(std::move(owned));
    return component;
}

template <class T>
T* GameObject::GetComponent() const {
    // With several matches, the one attached first wins.
    for (const auto& component : components_) {
        if (auto* match = ComponentCast<T>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : components_) {
        if (auto* match = ComponentCast<T>(component.get())) result.push_back(match);
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitHierarchy(
        [&](const GameObject& object) {
            found = object.GetComponent<T>();
            // Returning false at the first match ends the whole walk, not just this branch.
            return found == nullptr;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    VisitHierarchy(
        [&](const GameObject& object) {
            // An object's own matches come before those of its children, in the order of the walk.
            for (T* match : object.GetComponents<T>()) result.push_back(match);
            return true;
        },
        includeInactive);
    return result;
}

// These Component members are defined here because their bodies need the complete GameObject. They
// forward to the owning object, so they work only once the component is attached.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine

#include "engine/core/Transform.h"

namespace engine {

template <class F>
bool GameObject::VisitHierarchy(F&& visitor, bool includeInactive) const {
    // An inactive object has no active descendants, so its whole subtree can be skipped. Returning
    // true lets the walk go on with its siblings.
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visitor(*this)) return false;
    for (int i = 0; i < transform_->childCount(); ++i) {
        // The visitor is passed on by reference, so one instance sees the whole walk, and a false
        // from any depth stops each caller in turn.
        if (!transform_->GetChild(i).gameObject().VisitHierarchy(visitor, includeInactive)) return false;
    }
    return true;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        const GameObject& object = t->gameObject();
        // Skips this object only; the climb goes on, as an inactive object can have an active
        // parent.
        if (!includeInactive && !object.activeInHierarchy()) continue;
        if (T* match = object.GetComponent<T>()) return match;
    }
    return nullptr;
}

}  // namespace engine
