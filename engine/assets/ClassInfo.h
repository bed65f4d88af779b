#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/FieldInfo.h"

namespace engine {

class Component;
class DataAsset;
class GameObject;
class JsonContext;

enum class ClassKind { Record, Component, Asset };

// The reflected description of one class: its fields (base-class fields first) and, once registered, its
// name and how to make one.
struct ClassInfo {
    explicit ClassInfo(std::type_index type) : type(type) {}

    std::type_index type;
    // The registered name; the C++ name until the class is registered.
    std::string name;
    bool registered = false;
    ClassKind kind = ClassKind::Record;
    std::vector<FieldInfo> fields;
    // This class and every base it declared, each with the pointer conversion from this class.
    std::vector<std::pair<std::type_index, std::function<void*(void*)>>> bases;
    // Calls the class's OnAfterLoad() after its fields were read, when it has one.
    std::function<void(void*)> afterLoad;

    // Set by registration, by kind.
    std::function<std::shared_ptr<void>()> createRecord;
    std::function<Component&(GameObject&)> addComponent;
    std::function<std::shared_ptr<DataAsset>()> createAsset;
    // Set for an asset class whose files have a format of their own: fills a new asset from the whole file in
    // place of its reflected fields.
    std::function<void(const nlohmann::json&, DataAsset&, JsonContext&)> readAsset;

    const FieldInfo* FindField(std::string_view fieldName) const;
    bool HasBase(std::type_index base) const;
    // The object seen as one of its declared bases; null when `base` is not one.
    void* Upcast(void* object, std::type_index base) const;
};

// The C++ name of a type, for messages.
std::string DemangledName(const std::type_info& type);

}  // namespace engine
