#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
// A dense number, from 1 up, for each class components are made of (engine/core/ComponentCast.h).
std::uint32_t DynamicTypeNumber(const std::type_info& type);
}  // namespace detail

class GameObject;
class Transform;
class Collider;

// Anything attached to a GameObject. The lifecycle hooks are called by the engine, never by game code;
// each call is inside the engine's error boundary.
class Component : public Object {
public:
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;
    std::string DebugName() const override;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    // Whether the component itself is switched on; Behaviour and the engine's switchable parts override it.
    virtual bool IsEnabledSelf() const { return true; }
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyScheduled_; }
    // The number of this component's class, for ComponentCast.
    std::uint32_t typeNumber() const {
        if (typeNumber_ == 0) typeNumber_ = detail::DynamicTypeNumber(typeid(*this));
        return typeNumber_;
    }

protected:
    Component() = default;
    // For components with a switch of their own: call after the switch flipped, to run OnEnable or OnDisable
    // when the object is active.
    void ApplyEnabledSwitch();

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Application;

    // Engine side of the lifecycle.
    void Activate();
    void Deactivate();
    void Teardown();
    virtual void AfterEnable() {}

    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    bool destroyScheduled_ = false;
    bool tornDown_ = false;
    mutable std::uint32_t typeNumber_ = 0;
};

}  // namespace engine
