#pragma once

#include "engine/core/GameObject.h"
#include "game/foundation/MonoSingleton.h"
#include "game/foundation/ShortTypeName.h"

namespace gloam {

// A singleton that makes its own scene object, named after its class, in the current scene when asked
// for while none is alive. The object is not kept across scene loads unless the manager makes itself
// persistent.
template <class T>
class AutocreateSingleton : public MonoSingleton<T> {
public:
    static engine::Ref<T> Instance() {
        if (MonoSingleton<T>::Instance()) return MonoSingleton<T>::Instance();
        engine::GameObject& object = engine::GameObject::Create(ShortTypeName(typeid(T)));
        object.AddComponent<T>();
        if (auto* created = object.GetComponent<AutocreateSingleton<T>>()) created->OnAutoCreated();
        return MonoSingleton<T>::Instance();
    }

    virtual void OnAutoCreated() {}

protected:
    AutocreateSingleton() = default;
};

}  // namespace gloam
