#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gloam {

// Base of the level-wide managers: the first T created in a scene becomes `Instance`; a later duplicate
// destroys its own scene object. `Instance` is never cleared: a destroyed instance reads as absent.
template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static engine::Ref<T> Instance() { return instance_; }

    // Registration is the creation step of every manager; managers start up in PostAwake.
    void Awake() override final { Register(); }
    virtual void PostAwake() {}

    // Moves the object to the scene root and keeps it across scene loads.
    void MakePersistent() {
        transform().SetParent(nullptr);
        engine::Object::DontDestroyOnLoad(gameObject());
    }

protected:
    MonoSingleton() = default;

    // Idempotent, so a manager can be registered ahead of its own creation step.
    void Register() {
        if (registered_) return;
        registered_ = true;
        if (T* current = instance_.Get(); current != nullptr && current != this) {
            engine::Object::Destroy(gameObject());
            return;
        }
        instance_ = gameObject().template GetComponent<T>();
        PostAwake();
    }
    bool registered() const { return registered_; }

private:
    static inline engine::Ref<T> instance_;
    bool registered_ = false;
};

}  // namespace gloam
