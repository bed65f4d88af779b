#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/JsonContext.h"
#include "engine/assets/Reflection.h"

namespace engine {

// Any reflected value to JSON and back: a record, component or data asset (its fields, by its registered
// run-time class), a list, a math type, a reference... (the forms are listed in ValueCodec.h). Without a
// context, Ref<T> fields use the stable ids of the running application (IdRegistry) and asset references
// its AssetDatabase, and the first problem throws a DataError naming the field. With a context that has a
// report, problems are collected there and reading goes on.
template <class T>
nlohmann::json ToJson(const T& value, JsonContext& context) {
    nlohmann::json out;
    detail::WriteValue(value, out, context);
    return out;
}

template <class T>
nlohmann::json ToJson(const T& value) {
    JsonContext context;
    return ToJson(value, context);
}

// Fields absent from `json` keep their values; unknown fields are problems.
template <class T>
void FromJson(const nlohmann::json& json, T& value, JsonContext& context) {
    context.Guard("", [&] { detail::ReadValue(json, value, context); });
}

template <class T>
void FromJson(const nlohmann::json& json, T& value) {
    JsonContext context;
    FromJson(json, value, context);
}

// Copies every reflected field of `source` into `target` (nested records and lists deeply; references and
// shared assets as they are).
template <class T>
void CopyReflectedFields(const T& source, T& target) {
    detail::CopyValue(source, target, CopyContext{});
}

}  // namespace engine
