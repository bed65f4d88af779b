#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>

namespace engine {

class JsonContext;
class Object;

// How a copy treats references: source objects and components map to their copies (Instantiate); a
// reference to anything else is kept as it is.
struct CopyContext {
    const std::unordered_map<const Object*, Object*>* remap = nullptr;
};

// One reflected field. The functions take a pointer to an object of the class that lists the field.
struct FieldInfo {
    std::string name;
    // The game computes this field from others and recomputes it after a load (the class's OnAfterLoad);
    // it is still stored so that files show it.
    bool derived = false;
    std::function<void(const void* object, nlohmann::json& out, JsonContext& context)> write;
    std::function<void(const nlohmann::json& in, void* object, JsonContext& context)> read;
    std::function<void(const void* source, void* target, const CopyContext& context)> copy;
};

// Returned by Fields<T>::Field and Property to mark a field further.
class FieldMarker {
public:
    explicit FieldMarker(FieldInfo& field) : field_(field) {}
    FieldMarker& Derived() {
        field_.derived = true;
        return *this;
    }

private:
    FieldInfo& field_;
};

}  // namespace engine
