#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/assets/ClassInfo.h"
#include "engine/assets/FieldInfo.h"

namespace engine {

class JsonContext;

template <class T>
class Fields;

// A class describes its fields once, in declaration order, with a static Reflect declared in its header and
// defined in its .cpp, which includes engine/assets/Reflection.h and registers the class:
//
//   // Spinner.h
//   class Spinner : public engine::Behaviour {
//   public:
//       float speed = 90;
//       engine::Ref<engine::Transform> target;
//       static void Reflect(engine::Fields<Spinner>& fields);
//   };
//
//   // Spinner.cpp
//   void Spinner::Reflect(engine::Fields<Spinner>& fields) {
//       fields.Base<engine::Behaviour>();  // the base class's fields first ("enabled")
//       fields.Field("speed", &Spinner::speed);
//       fields.Field("target", &Spinner::target);
//   }
//   // and in the folder's registration function (see engine/assets/ClassRegistry.h)
//   GLOAM_REGISTER_COMPONENT(Spinner);
//
// A class whose header should not change may have a free `void Reflect(engine::Fields<T>&)` in its namespace
// instead. A class with a public `void OnAfterLoad()` has it called after its fields were read (to recompute
// fields marked Derived()). The same description loads files, copies on Instantiate and Clone, and writes
// save records.
template <class T>
concept HasMemberReflect = requires(Fields<T>& fields) { T::Reflect(fields); };
template <class T>
concept HasFreeReflect = requires(Fields<T>& fields) { Reflect(fields); };
template <class T>
concept Reflectable = HasMemberReflect<T> || HasFreeReflect<T>;

namespace detail {
template <class V>
void WriteValue(const V& value, nlohmann::json& out, JsonContext& context);
template <class V>
void ReadValue(const nlohmann::json& in, V& value, JsonContext& context);
template <class V>
void CopyValue(const V& source, V& target, const CopyContext& context);

template <class T>
void ReflectInto(Fields<T>& fields) {
    if constexpr (HasMemberReflect<T>) {
        T::Reflect(fields);
    } else {
        Reflect(fields);
    }
}
}  // namespace detail

template <class T>
class Fields {
public:
    // Engine side: `toThis` turns a pointer to the described class into a pointer to T.
    Fields(ClassInfo& info, std::function<void*(void*)> toThis) : info_(info), toThis_(std::move(toThis)) {
        info_.bases.emplace_back(std::type_index(typeid(T)), toThis_);
    }

    // Lists the fields of base class B here; call it first. It also lets a std::shared_ptr<B> hold this class.
    template <class B>
    void Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "Base<B>() needs a base class of T");
        auto toThis = toThis_;
        Fields<B> base(info_, [toThis](void* object) -> void* {
            return static_cast<B*>(static_cast<T*>(toThis(object)));
        });
        if constexpr (Reflectable<B>) detail::ReflectInto(base);
    }

    // A data member of T (or of one of its bases), stored under `name`.
    template <class Owner, class M>
    FieldMarker Field(std::string name, M Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>, "Field() needs a member of T or of a base of T");
        auto address = [toThis = toThis_, member](const void* object) -> M& {
            return static_cast<Owner*>(static_cast<T*>(toThis(const_cast<void*>(object))))->*member;
        };
        FieldInfo& field = Add(std::move(name));
        field.write = [address](const void* object, nlohmann::json& out, JsonContext& context) {
            detail::WriteValue(address(object), out, context);
        };
        field.read = [address](const nlohmann::json& in, void* object, JsonContext& context) {
            detail::ReadValue(in, address(object), context);
        };
        field.copy = [address](const void* source, void* target, const CopyContext& context) {
            detail::CopyValue(address(source), address(target), context);
        };
        return FieldMarker(field);
    }

    // A value reached through a getter and a setter (private state, or state with side effects).
    template <class Owner, class G, class S>
    FieldMarker Property(std::string name, G (Owner::*get)() const, void (Owner::*set)(S)) {
        static_assert(std::is_base_of_v<Owner, T>, "Property() needs methods of T or of a base of T");
        using V = std::remove_cvref_t<G>;
        auto self = [toThis = toThis_](const void* object) -> Owner* {
            return static_cast<Owner*>(static_cast<T*>(toThis(const_cast<void*>(object))));
        };
        FieldInfo& field = Add(std::move(name));
        field.write = [self, get](const void* object, nlohmann::json& out, JsonContext& context) {
            detail::WriteValue<V>((self(object)->*get)(), out, context);
        };
        field.read = [self, get, set](const nlohmann::json& in, void* object, JsonContext& context) {
            V value = (self(object)->*get)();
            detail::ReadValue(in, value, context);
            (self(object)->*set)(std::move(value));
        };
        field.copy = [self, get, set](const void* source, void* target, const CopyContext& context) {
            V original = (self(source)->*get)();
            V copy = original;
            detail::CopyValue(original, copy, context);
            (self(target)->*set)(std::move(copy));
        };
        return FieldMarker(field);
    }

private:
    FieldInfo& Add(std::string name) {
        info_.fields.push_back(FieldInfo{std::move(name), false, {}, {}, {}});
        return info_.fields.back();
    }

    ClassInfo& info_;
    std::function<void*(void*)> toThis_;
};

namespace detail {

template <class T>
ClassInfo& Description() {
    static ClassInfo info = [] {
        ClassInfo built{std::type_index(typeid(T))};
        built.name = DemangledName(typeid(T));
        Fields<T> fields(built, [](void* object) { return object; });
        if constexpr (Reflectable<T>) ReflectInto(fields);
        if constexpr (requires(T& object) { object.OnAfterLoad(); }) {
            built.afterLoad = [](void* object) { static_cast<T*>(object)->OnAfterLoad(); };
        }
        return built;
    }();
    return info;
}

}  // namespace detail

// The description of T as its Reflect lists it.
template <class T>
const ClassInfo& DescriptionOf() {
    return detail::Description<T>();
}

}  // namespace engine
