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
// through a std::shared_ptr to a base class. Register once, in the class's .cpp, at namespace scope:
//
//   GLOAM_REGISTER_COMPONENT(Spinner);
//   GLOAM_REGISTER_ASSET(GeneralGameSettings);
//   GLOAM_REGISTER_RECORD(SlowDebuff);
//
// The name is the class name without its namespace. Registering two classes under one name is a
// programming error and stops the program at start-up.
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

#define GLOAM_REGISTRY_CONCAT_(a, b) a##b
#define GLOAM_REGISTRY_NAME_(line) GLOAM_REGISTRY_CONCAT_(gloamRegistered_, line)
#define GLOAM_REGISTER_COMPONENT(Type) \
    [[maybe_unused]] static const bool GLOAM_REGISTRY_NAME_(__LINE__) = ::engine::ClassRegistry::RegisterComponent<Type>(#Type)
#define GLOAM_REGISTER_ASSET(Type) \
    [[maybe_unused]] static const bool GLOAM_REGISTRY_NAME_(__LINE__) = ::engine::ClassRegistry::RegisterAsset<Type>(#Type)
#define GLOAM_REGISTER_RECORD(Type) \
    [[maybe_unused]] static const bool GLOAM_REGISTRY_NAME_(__LINE__) = ::engine::ClassRegistry::RegisterRecord<Type>(#Type)
