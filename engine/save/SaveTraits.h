#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/DataError.h"
#include "engine/assets/Json.h"
#include "engine/assets/JsonContext.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/save/SaveError.h"

namespace engine {

// How a value type is written to and read from a save file. A specialisation provides
//   static nlohmann::json ToJson(const T&);
//   static T FromJson(const nlohmann::json&);   // throws SaveValueError when the JSON has the wrong shape
// Here: bool, integers (range-checked), float and double, std::string, enums without member names (their
// number), std::vector, std::pair ([first, second]), std::map and std::unordered_map with string or integer
// keys (an object), and raw JSON. Everything the data-file reflection knows goes through it (see Reflected).
template <class T>
struct SaveTraits;

template <class T>
concept Savable = requires(const T& value, const nlohmann::json& json) {
    { SaveTraits<T>::ToJson(value) } -> std::same_as<nlohmann::json>;
    { SaveTraits<T>::FromJson(json) } -> std::same_as<T>;
};

namespace save_detail {

[[noreturn]] void ThrowMismatch(const char* expected, const nlohmann::json& found);
[[noreturn]] void ThrowOutOfRange(const nlohmann::json& found);
std::string Index(std::size_t index);
// The shortest decimal that reads back as the same float, as the data-file reflection writes floats.
nlohmann::json FloatToJson(float value);
// Throws SaveValueError when `value` (read from `json`) is beyond the float range.
float FloatFromJson(double value, const nlohmann::json& json);

// Reads one part of a larger value, naming that part when it is wrong.
template <Savable T>
T ReadPart(const nlohmann::json& json, const std::string& segment) {
    try {
        return SaveTraits<T>::FromJson(json);
    } catch (const SaveValueError& error) {
        throw error.Within(segment);
    }
}

template <class K>
std::string MapKeyToString(const K& key) {
    if constexpr (std::same_as<K, std::string>) {
        return key;
    } else {
        return std::to_string(key);
    }
}

std::int64_t ParseSignedKey(const std::string& text);
std::uint64_t ParseUnsignedKey(const std::string& text);

template <class K>
K MapKeyFromString(const std::string& text) {
    if constexpr (std::same_as<K, std::string>) {
        return text;
    } else if constexpr (std::is_signed_v<K>) {
        std::int64_t parsed = ParseSignedKey(text);
        if (!std::in_range<K>(parsed)) ThrowOutOfRange(nlohmann::json(text));
        return static_cast<K>(parsed);
    } else {
        std::uint64_t parsed = ParseUnsignedKey(text);
        if (!std::in_range<K>(parsed)) ThrowOutOfRange(nlohmann::json(text));
        return static_cast<K>(parsed);
    }
}

template <class K>
concept MapKey = std::same_as<K, std::string> || (std::integral<K> && !std::same_as<K, bool>);

// Maps are JSON objects; integer keys are written in decimal.
template <class Map>
struct MapSaveTraits {
    using Key = typename Map::key_type;
    using Value = typename Map::mapped_type;

    static nlohmann::json ToJson(const Map& map) {
        nlohmann::json json = nlohmann::json::object();
        for (const auto& [key, value] : map) json[MapKeyToString(key)] = SaveTraits<Value>::ToJson(value);
        return json;
    }
    static Map FromJson(const nlohmann::json& json) {
        if (!json.is_object()) ThrowMismatch("a map (an object)", json);
        Map map;
        for (const auto& [text, value] : json.items()) {
            std::string segment = "[" + text + "]";
            map.insert_or_assign(ReadKey(text, segment), ReadPart<Value>(value, segment));
        }
        return map;
    }

private:
    static Key ReadKey(const std::string& text, const std::string& segment) {
        try {
            return MapKeyFromString<Key>(text);
        } catch (const SaveValueError& error) {
            throw error.Within(segment);
        }
    }
};

}  // namespace save_detail

// Raw JSON passes through, for callers that build their own values.
template <>
struct SaveTraits<nlohmann::json> {
    static nlohmann::json ToJson(const nlohmann::json& value) { return value; }
    static nlohmann::json FromJson(const nlohmann::json& json) { return json; }
};

template <>
struct SaveTraits<bool> {
    static nlohmann::json ToJson(bool value) { return value; }
    static bool FromJson(const nlohmann::json& json) {
        if (!json.is_boolean()) save_detail::ThrowMismatch("a bool", json);
        return json.get<bool>();
    }
};

// Integers must fit the requested type exactly; a float is not silently truncated.
template <class T>
    requires(std::integral<T> && !std::same_as<T, bool>)
struct SaveTraits<T> {
    static nlohmann::json ToJson(T value) { return value; }
    static T FromJson(const nlohmann::json& json) {
        if (json.is_number_unsigned()) {
            auto value = json.get<std::uint64_t>();
            if (std::in_range<T>(value)) return static_cast<T>(value);
            save_detail::ThrowOutOfRange(json);
        }
        if (!json.is_number_integer()) save_detail::ThrowMismatch("an integer", json);
        auto value = json.get<std::int64_t>();
        if (!std::in_range<T>(value)) save_detail::ThrowOutOfRange(json);
        return static_cast<T>(value);
    }
};

// JSON has no NaN or infinity, so those are written as the strings "NaN", "Infinity", "-Infinity".
template <class T>
    requires(std::same_as<T, float> || std::same_as<T, double>)
struct SaveTraits<T> {
    static nlohmann::json ToJson(T value) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
        if constexpr (std::same_as<T, float>) return save_detail::FloatToJson(value);
        return value;
    }
    static T FromJson(const nlohmann::json& json) {
        if (json.is_string()) return FromText(json);
        if (!json.is_number()) save_detail::ThrowMismatch("a number", json);
        auto value = json.get<double>();
        if constexpr (std::same_as<T, float>) return save_detail::FloatFromJson(value, json);
        return value;
    }

private:
    static T FromText(const nlohmann::json& json) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<T>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
        save_detail::ThrowMismatch("a number", json);
    }
};

// Enums without a member description are stored as their underlying integer.
template <class T>
    requires(std::is_enum_v<T> && !DescribedEnum<T>)
struct SaveTraits<T> {
    using Underlying = std::underlying_type_t<T>;
    static nlohmann::json ToJson(T value) { return SaveTraits<Underlying>::ToJson(static_cast<Underlying>(value)); }
    static T FromJson(const nlohmann::json& json) { return static_cast<T>(SaveTraits<Underlying>::FromJson(json)); }
};

template <>
struct SaveTraits<std::string> {
    static nlohmann::json ToJson(const std::string& value) { return value; }
    static std::string FromJson(const nlohmann::json& json) {
        if (!json.is_string()) save_detail::ThrowMismatch("a string", json);
        return json.get<std::string>();
    }
};

template <Savable T, class Allocator>
struct SaveTraits<std::vector<T, Allocator>> {
    static nlohmann::json ToJson(const std::vector<T, Allocator>& list) {
        nlohmann::json json = nlohmann::json::array();
        for (const auto& entry : list) json.push_back(SaveTraits<T>::ToJson(entry));
        return json;
    }
    static std::vector<T, Allocator> FromJson(const nlohmann::json& json) {
        if (!json.is_array()) save_detail::ThrowMismatch("a list", json);
        std::vector<T, Allocator> list;
        list.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) list.push_back(save_detail::ReadPart<T>(json[i], save_detail::Index(i)));
        return list;
    }
};

// A pair is the two-element list [first, second].
template <Savable A, Savable B>
struct SaveTraits<std::pair<A, B>> {
    static nlohmann::json ToJson(const std::pair<A, B>& pair) {
        return nlohmann::json::array({SaveTraits<A>::ToJson(pair.first), SaveTraits<B>::ToJson(pair.second)});
    }
    static std::pair<A, B> FromJson(const nlohmann::json& json) {
        if (!json.is_array() || json.size() != 2) save_detail::ThrowMismatch("a pair [first, second]", json);
        return {save_detail::ReadPart<A>(json[0], "[0]"), save_detail::ReadPart<B>(json[1], "[1]")};
    }
};

template <save_detail::MapKey K, Savable V, class Compare, class Allocator>
struct SaveTraits<std::map<K, V, Compare, Allocator>>
    : save_detail::MapSaveTraits<std::map<K, V, Compare, Allocator>> {};

template <save_detail::MapKey K, Savable V, class Hash, class Equal, class Allocator>
struct SaveTraits<std::unordered_map<K, V, Hash, Equal, Allocator>>
    : save_detail::MapSaveTraits<std::unordered_map<K, V, Hash, Equal, Allocator>> {};

namespace save_detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class U>
struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {};

// What the data-file reflection converts and this header does not: records by value, records and assets held
// by std::shared_ptr (shared assets by stable id, run-time copies and polymorphic records with their class),
// enums with member names, scene references by stable id, and the math types in their data-file form.
template <class T>
concept Reflected = (std::is_class_v<T> && Reflectable<T>) || IsSharedPtr<T>::value || IsRef<T>::value ||
                    DescribedEnum<T> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
                    std::same_as<T, Vector2Int> || std::same_as<T, Vector3Int> || std::same_as<T, Quaternion> ||
                    std::same_as<T, Color> || std::same_as<T, AnimationCurve>;

JsonContext SaveContext();

}  // namespace save_detail

template <save_detail::Reflected T>
struct SaveTraits<T> {
    // Throws DataError (an invalid_argument) for a value the reflection cannot write, such as an
    // unregistered polymorphic class.
    static nlohmann::json ToJson(const T& value) {
        JsonContext context = save_detail::SaveContext();
        return engine::ToJson(value, context);
    }
    static T FromJson(const nlohmann::json& json) {
        T value{};
        JsonContext context = save_detail::SaveContext();
        try {
            engine::FromJson(json, value, context);
        } catch (const DataError& error) {
            throw SaveValueError(error.what());
        }
        return value;
    }
};

}  // namespace engine
