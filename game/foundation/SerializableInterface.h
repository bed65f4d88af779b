#pragma once

#include <type_traits>

#include "engine/assets/Fields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gloam {

// An editor reference to whatever component of an object implements the interface T (screens, text boxes,
// progress bars). Files store only the object; the component is looked up on first read and remembered.
template <class T>
class SerializableInterface {
public:
    static_assert(std::is_polymorphic_v<T>, "the interface needs a virtual function to be found on a component");

    SerializableInterface() = default;
    explicit SerializableInterface(engine::Ref<engine::GameObject> object) : gameObject(object) {}

    // A failed look-up is tried again on the next read. The remembered component is dropped once it is
    // destroyed or `gameObject` now names another object.
    T* type() {
        if (T* cached = CachedType()) return cached;
        cached_.Reset();
        engine::GameObject* object = gameObject.Get();
        if (object == nullptr) return nullptr;
        T* found = object->GetComponent<T>();
        if (found != nullptr) cached_ = dynamic_cast<engine::Component*>(found);
        return found;
    }

    bool isNull() { return !gameObject || type() == nullptr; }

    static void Reflect(engine::Fields<SerializableInterface>& fields) {
        fields.Field("gameObject", &SerializableInterface::gameObject);
    }

    engine::Ref<engine::GameObject> gameObject;

private:
    T* CachedType() const {
        engine::Component* component = cached_.Get();
        if (component == nullptr || &component->gameObject() != gameObject.Get()) return nullptr;
        return dynamic_cast<T*>(component);
    }

    engine::Ref<engine::Component> cached_;
};

}  // namespace gloam
