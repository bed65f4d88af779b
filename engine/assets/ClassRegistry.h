#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/assets/ClassInfo.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/DataError.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {

// Reflected classes by name, as files name them: components, data assets, and plain records that are held
// through a std::shared_ptr to a base class. Each folder registers its classes in one function, called in
// order from the game's registration (gloam::RegisterGameClasses in game/GameClasses.cpp):
//
//   void RegisterCombatClasses() {          // game/combat/CombatClasses.cpp
//       GLOAM_REGISTER_COMPONENT(Bullet);
//       GLOAM_REGISTER_ASSET(AttackTypeResistanceData);
//       GLOAM_REGISTER_RECORD(SlowDebuff);
//   }
//
// There is no registration at namespace scope: static initialisers in a library are dropped by the linker
// when nothing else uses their file. Tests register their own test classes the same way, inside a function.
// The name is the class name without its namespace. Registering a class again is harmless; two classes
// under one name is a programming error and throws std::logic_error.
class ClassRegistry {
public:
    template <class T>
    static bool RegisterComponent(std::string_view name) {
        static_assert(std::is_base_of_v<Component, T>, "a component class derives from engine::Component");
        ClassInfo& info = Prepare<T>(ClassKind::Component);
        info.addComponent = [](GameObject& object) -> Component& { return object.AddComponent<T>(); };
        return Add(info, name);
    }

    template <class T>
    static bool RegisterAsset(std::string_view name) {
        static_assert(std::is_base_of_v<DataAsset, T>, "a data-asset class derives from engine::DataAsset");
        ClassInfo& info = Prepare<T>(ClassKind::Asset);
        info.createAsset = [] { return std::shared_ptr<DataAsset>(std::make_shared<T>()); };
        return Add(info, name);
    }

    // An asset class whose files have a format of their own, which `read` turns into the asset.
    template <class T>
    static bool RegisterAsset(std::string_view name, void (*read)(const nlohmann::json&, T&, JsonContext&)) {
        bool added = RegisterAsset<T>(name);
        detail::Description<T>().readAsset = [read](const nlohmann::json& in, DataAsset& asset, JsonContext& context) {
            read(in, static_cast<T&>(asset), context);
        };
        return added;
    }

    template <class T>
    static bool RegisterRecord(std::string_view name) {
        static_assert(!std::is_base_of_v<Object, T>, "components and data assets have their own registration");
        ClassInfo& info = Prepare<T>(ClassKind::Record);
        info.createRecord = [] { return std::shared_ptr<void>(std::make_shared<T>()); };
        return Add(info, name);
    }

    // Null when nothing is registered under that name or type.
    static const ClassInfo* Find(std::string_view name);
    static const ClassInfo* Find(std::type_index type);

    // A new record of the class registered as `name`, seen as a Base; DataError when there is none or it is
    // not a Base (it must list Base through its Reflect's Base<...>() chain).
    template <class Base>
    static std::shared_ptr<Base> CreateRecord(std::string_view name) {
        const ClassInfo& info = RecordClass(name);
        std::shared_ptr<void> record = info.createRecord();
        void* base = info.Upcast(record.get(), std::type_index(typeid(Base)));
        if (base == nullptr) ThrowNotA(name, DemangledName(typeid(Base)));
        return std::shared_ptr<Base>(record, static_cast<Base*>(base));
    }

private:
    template <class T>
    static ClassInfo& Prepare(ClassKind kind) {
        static_assert(Reflectable<T>, "a registered class lists its fields in Reflect (see engine/assets/Fields.h)");
        ClassInfo& info = detail::Description<T>();
        info.kind = kind;
        return info;
    }
    static bool Add(ClassInfo& info, std::string_view name);
    static const ClassInfo& RecordClass(std::string_view name);
    [[noreturn]] static void ThrowNotA(std::string_view name, const std::string& base);
};

}  // namespace engine

// Statements, for use inside a folder's registration function.
#define GLOAM_REGISTER_COMPONENT(Type) ::engine::ClassRegistry::RegisterComponent<Type>(#Type)
#define GLOAM_REGISTER_ASSET(Type) ::engine::ClassRegistry::RegisterAsset<Type>(#Type)
#define GLOAM_REGISTER_RECORD(Type) ::engine::ClassRegistry::RegisterRecord<Type>(#Type)
