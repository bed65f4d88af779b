/*
 * Turns typed field values into JSON, fills them from JSON and copies them between objects,
 * choosing the treatment from the static type at compile time. WriteValue, ReadValue and CopyValue
 * are parallel chains that recurse through containers, pairs and pointers until they reach a leaf
 * helper or a record. A record goes on as a ClassInfo and an untyped address to the field
 * functions, and a polymorphic one first has its real class looked up. The JsonContext or
 * CopyContext is handed down through the recursion. The three chains must stay in step: a new kind
 * of field needs a branch in each, and ReadValue must accept what WriteValue produces.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/ClassInfo.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/CoreReflection.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/DataError.h"
#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"
#include "engine/assets/JsonContext.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/rendering/Texture2D.h"
#include "engine/ui/Sprite.h"

// How each kind of field value is written to JSON, read back and copied. Users call the entry points in
// engine/assets/Json.h; this header is what Fields<T> instantiates for every field type.
//
//   bool, integers, float, double, std::string   JSON true/false, numbers (range-checked), strings
//   enums (see EnumDescription.h)                 a member name; a number is read too
//   Vector2/3, Vector2Int/3Int, Color             [x, y(, z)], [r, g, b(, a)]
//   Quaternion                                    [x, y, z, w]; {"euler": [x, y, z]} is read too
//   AnimationCurve                                [[time, value, inTangent, outTangent], ...]; [time, value] is read too
//   std::vector<T>, std::pair<A, B>               arrays
//   std::map<K, V>                                an object; integer and enum keys as text
//   a reflected record by value                   an object of its fields
//   std::shared_ptr<Record>                       null or an object; a polymorphic one carries "class"
//   std::shared_ptr<Asset> (T : DataAsset)        an authored asset by path ("assets/Settings"; its stable id
//                                                 is read too); a run-time copy by value with its "class"
//   std::shared_ptr<const Sprite or Texture2D>    a picture by content path ("resources/ui/panel", the file is its
//                                                 .png), or null
//   std::shared_ptr<const AudioClip>              a sound file by content path ("resources/sounds/hit", the file
//                                                 is its .wav or .ogg), or null
//   Ref<GameObject or component>                  an object id (JsonContext::objects), a prefab path
//                                                 ("prefabs/Bullet") for a template, or null
namespace engine::detail {

// These traits match exact, unqualified types: IsVector<const std::vector<int>> is false. The
// value functions deduce V without its const, so they can test V directly.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
// Target is the type referred to, which lets ReadValue and CopyValue build a new Ref<U> when all
// they have is the field type V.
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

template <class V>
concept MathValue = std::same_as<V, Vector2> || std::same_as<V, Vector3> || std::same_as<V, Vector2Int> ||
                    std::same_as<V, Vector3Int> || std::same_as<V, Quaternion> || std::same_as<V, Color>;
// Copied by plain assignment.
template <class V>
concept PlainValue = std::is_arithmetic_v<V> || std::is_enum_v<V> || std::same_as<V, std::string> ||
                     MathValue<V> || std::same_as<V, AnimationCurve>;
// Records: reflected classes, or polymorphic ones described by their registered run-time class.
template <class V>
concept RecordValue = std::is_class_v<V> && (Reflectable<V> || std::is_polymorphic_v<V>);
// Decides whether this header may name V's own description and call std::make_shared<V>. An
// abstract base fails the test, so its concrete class has to come from the registry or the "class"
// key.
template <class V>
concept Constructible = std::is_default_constructible_v<V> && !std::is_abstract_v<V>;

// Messages.
std::string Describe(const nlohmann::json& value);
// Declared noreturn because callers use it as a guard: the line after a failed check goes on to
// use the value as if the check had passed.
[[noreturn]] void ThrowExpected(std::string_view what, const nlohmann::json& got);

// Leaves.
std::int64_t ReadSigned(const nlohmann::json& in);
std::uint64_t ReadUnsigned(const nlohmann::json& in);
double ReadNumber(const nlohmann::json& in);
float ReadFloat(const nlohmann::json& in);
void WriteFloat(float value, nlohmann::json& out);
const std::string& ReadString(const nlohmann::json& in);
void WriteMath(const float* values, int count, nlohmann::json& out);
// `values` points at the first of `count` floats lying next to each other, and `optionalTail` says
// how many at the end may be missing. Callers pass &value.x or &value.r, so the components of
// those math types must stay adjacent and in this order.
void ReadMath(const nlohmann::json& in, float* values, int count, int optionalTail);
void WriteMath(const int* values, int count, nlohmann::json& out);
void ReadMath(const nlohmann::json& in, int* values, int count);
// These overloads take no context. The three-argument templates below call them with two
// arguments, which selects them instead of recursing into the template.
void WriteValue(const Quaternion& value, nlohmann::json& out);
void ReadValue(const nlohmann::json& in, Quaternion& value);
void WriteValue(const AnimationCurve& value, nlohmann::json& out);
void ReadValue(const nlohmann::json& in, AnimationCurve& value);
const nlohmann::json& CheckArray(const nlohmann::json& in);
const nlohmann::json& CheckObject(const nlohmann::json& in);

// Enums, on their underlying numbers.
struct EnumMembers {
    std::string_view name;
    // Names are views and own no text, so the text must outlive the table. Values are widened to
    // 64 bits so that one non-template reader and writer can serve every enum.
    std::vector<std::pair<std::string_view, std::int64_t>> members;
    bool flags;
};
void WriteEnum(std::int64_t value, const EnumMembers& members, nlohmann::json& out);
std::int64_t ReadEnum(const nlohmann::json& in, const EnumMembers& members);

// Builds the type-erased member table of E once, on the first call, and returns the same table
// afterwards. For AudioBus it holds ("Effects", 0) and ("Music", 1).
template <class E>
const EnumMembers& MembersOf() {
    static const EnumMembers members = [] {
        const EnumDescription<E>& description = EnumDescriptionOf<E>();
        EnumMembers result{description.name, {}, description.flags};
        for (const auto& [name, value] : description.members) {
            result.members.emplace_back(name, static_cast<std::int64_t>(value));
        }
        return result;
    }();
    return members;
}

// Objects and their fields, by description.
void WriteFields(const ClassInfo& info, const void* object, nlohmann::json& out, JsonContext& context);
// Every key must name a field, except `classKey` ("class") when given.
void ReadFields(const ClassInfo& info, const nlohmann::json& in, void* object, JsonContext& context,
                bool skipClassKey = false);
// The pointers carry no type, so each must be the address of a whole object of `info`'s class.
// Callers obtain it with dynamic_cast to void for polymorphic types, because a base pointer may
// point into the middle of the object.
void CopyFields(const ClassInfo& info, const void* source, void* target, const CopyContext& context);
// The registered run-time class of an object, or `fallback` when that is the run-time class itself; DataError
// otherwise.
const ClassInfo& RuntimeClass(const std::type_info& runtimeType, const ClassInfo* fallback);
// The class a polymorphic record names in "class" (or `fallback` without one), checked to be a `base`.
const ClassInfo& RecordClassFor(const nlohmann::json& in, const std::type_info& base, const ClassInfo* fallback);
// MakeRecord casts the result straight from void* to the base type, so the returned address must
// already be that of the base part inside the record.
void* UpcastRecord(const ClassInfo& info, void* record, const std::type_info& base);
std::int64_t ParseIntegerKey(const std::string& text);

// The description to use when no registered class applies: U's own if a U can be created,
// otherwise null. The constexpr test also keeps DescriptionOf from being instantiated for an
// abstract U.
template <class U>
const ClassInfo* FallbackClass() {
    if constexpr (Constructible<U>) {
        return &DescriptionOf<U>();
    } else {
        return nullptr;
    }
}

// A new record of `info`'s class, seen as a U.
template <class U>
std::shared_ptr<U> MakeRecord(const ClassInfo& info) {
    if constexpr (Constructible<U>) {
        // When the wanted class is U itself no factory is needed, so a class that is described but
        // has no createRecord still works as long as the field is declared with that very type.
        if (info.type == std::type_index(typeid(U))) return std::make_shared<U>();
    }
    // Tested before the call because a description can come without a factory.
    if (!info.createRecord) throw DataError("'" + info.name + "' is not a record class");
    std::shared_ptr<void> record = info.createRecord();
    // The aliasing constructor shares ownership with `record` but points at its U part. The object
    // is therefore still destroyed as the class that createRecord made, even when the U part does
    // not sit at the start of it.
    return std::shared_ptr<U>(record, static_cast<U*>(UpcastRecord(info, record.get(), typeid(U))));
}

// References.
void WriteObjectReference(const Object* target, nlohmann::json& out, JsonContext& context);
GameObject* ReadObjectReference(const nlohmann::json& in, JsonContext& context);
[[noreturn]] void ThrowMissingComponent(const GameObject& object, const std::type_info& type);
void WriteAsset(const DataAsset* asset, nlohmann::json& out, JsonContext& context);
std::shared_ptr<DataAsset> ReadAsset(const nlohmann::json& in, JsonContext& context);
std::shared_ptr<const Sprite> ReadSprite(const nlohmann::json& in, JsonContext& context);
std::shared_ptr<const Texture2D> ReadTexture(const nlohmann::json& in, JsonContext& context);
std::shared_ptr<const AudioClip> ReadAudioClip(const nlohmann::json& in, JsonContext& context);
// Constness is stripped because the fields are declared as pointers to const, so U arrives here as
// const Sprite.
template <class U>
inline constexpr bool IsSprite = std::is_same_v<std::remove_const_t<U>, Sprite>;
template <class U>
inline constexpr bool IsTexture = std::is_same_v<std::remove_const_t<U>, Texture2D>;
template <class U>
inline constexpr bool IsAudioClip = std::is_same_v<std::remove_const_t<U>, AudioClip>;
// Files shared read-only and named by their content path.
template <class U>
inline constexpr bool IsContentFile = IsSprite<U> || IsTexture<U> || IsAudioClip<U>;
// The path of a file made from content; null for one made at run time (it has no file to name).
void WriteContentPath(const std::string* path, nlohmann::json& out);
[[noreturn]] void ThrowWrongAsset(const DataAsset& asset, const std::type_info& expected);

// JSON object keys can only be text, so each key type needs a text form that KeyFromText can turn
// back. Distinct keys must give distinct text, or entries would overwrite each other in
// WriteValue.
template <class K>
std::string KeyToText(const K& key) {
    if constexpr (std::same_as<K, std::string>) {
        return key;
    } else if constexpr (std::is_enum_v<K>) {
        nlohmann::json text;
        WriteEnum(static_cast<std::int64_t>(key), MembersOf<K>(), text);
        // A member name is taken out of its JSON string, since dump() would put quotes around it:
        // AudioBus::Music becomes Music. Any other form is not a string and is used as its JSON
        // text.
        return text.is_string() ? text.get<std::string>() : text.dump();
    } else {
        static_assert(std::is_integral_v<K>, "map keys are strings, integers or enums");
        return std::to_string(key);
    }
}

template <class K>
K KeyFromText(const std::string& text) {
    if constexpr (std::same_as<K, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<K>) {
        return static_cast<K>(ReadEnum(nlohmann::json(text), MembersOf<K>()));
    } else {
        std::int64_t number = ParseIntegerKey(text);
        // The key is parsed at 64 bits and narrowed only after this check. For a std::uint8_t key,
        // "300" is refused, where the bare cast would have turned it into 44.
        if (!std::in_range<K>(number)) throw DataError("key '" + text + "' is out of range");
        return static_cast<K>(number);
    }
}

// Replaces `out` with the JSON form of `value`. Just one branch is compiled for each V, so a
// branch may use members that other types lack. Order matters where the tests overlap: bool and
// the other integers come before the wider cases, and containers and pointers before records.
template <class V>
void WriteValue(const V& value, nlohmann::json& out, JsonContext& context) {
    if constexpr (std::same_as<V, bool> || std::same_as<V, std::string> || std::is_same_v<V, double>) {
        out = value;
    } else if constexpr (std::is_integral_v<V>) {
        out = value;
    } else if constexpr (std::same_as<V, float>) {
        WriteFloat(value, out);
    } else if constexpr (std::is_enum_v<V>) {
        static_assert(DescribedEnum<V>, "a stored enum needs a ReflectEnum function (see EnumDescription.h)");
        WriteEnum(static_cast<std::int64_t>(value), MembersOf<V>(), out);
    } else if constexpr (std::same_as<V, Vector2>) {
        WriteMath(&value.x, 2, out);
    } else if constexpr (std::same_as<V, Vector3>) {
        WriteMath(&value.x, 3, out);
    } else if constexpr (std::same_as<V, Vector2Int>) {
        WriteMath(&value.x, 2, out);
    } else if constexpr (std::same_as<V, Vector3Int>) {
        WriteMath(&value.x, 3, out);
    } else if constexpr (std::same_as<V, Color>) {
        WriteMath(&value.r, 4, out);
    } else if constexpr (std::same_as<V, Quaternion> || std::same_as<V, AnimationCurve>) {
        WriteValue(value, out);
    } else if constexpr (IsRef<V>::value) {
        WriteObjectReference(value.Get(), out, context);
    } else if constexpr (IsVector<V>::value) {
        out = nlohmann::json::array();
        for (const auto& element : value) {
            using E = typename V::value_type;
            // E is named instead of deduced because iterating a std::vector<bool> may yield a
            // proxy object, which converts to bool here but would match no branch if it were
            // deduced as V.
            WriteValue<E>(element, out.emplace_back(), context);
        }
    } else if constexpr (IsMap<V>::value) {
        out = nlohmann::json::object();
        // operator[] adds a null entry under the key's text, and the recursive call then fills it
        // in place.
        for (const auto& [key, element] : value) WriteValue(element, out[KeyToText(key)], context);
    } else if constexpr (IsPair<V>::value) {
        out = nlohmann::json::array();
        WriteValue(value.first, out.emplace_back(), context);
        WriteValue(value.second, out.emplace_back(), context);
    } else if constexpr (IsSharedPtr<V>::value) {
        using U = typename V::element_type;
        // Content files and assets are handled before the null test because their writers are
        // given null too and decide on its JSON form.
        if constexpr (IsContentFile<U>) {
            WriteContentPath(value != nullptr ? &value->path : nullptr, out);
        } else if constexpr (std::is_base_of_v<DataAsset, U>) {
            WriteAsset(value.get(), out, context);
        } else if (value == nullptr) {
            out = nullptr;
        } else if constexpr (std::is_polymorphic_v<U>) {
            const U& record = *value;
            // typeid on a reference to a polymorphic object gives its run-time class, so a derived
            // record held through a base pointer is written with the derived description.
            const ClassInfo& info = RuntimeClass(typeid(record), FallbackClass<U>());
            out = nlohmann::json::object();
            // An unregistered class is written without "class". Reading then finds no name and
            // uses FallbackClass<U>, which is the same description that was accepted here.
            if (info.registered) out["class"] = info.name;
            // The cast to void gives the start of the whole object, which is what the run-time
            // class's description applies to, not the address of its U part.
            WriteFields(info, dynamic_cast<const void*>(value.get()), out, context);
        } else {
            // Takes the by-value path, so a plain record has the same JSON whether it is held
            // directly or through a pointer.
            WriteValue(*value, out, context);
        }
    } else if constexpr (RecordValue<V>) {
        if constexpr (std::is_polymorphic_v<V>) {
            const ClassInfo& info = RuntimeClass(typeid(value), &DescriptionOf<V>());
            // No "class" key is added here: the object already exists inside its owner, so a
            // reader has no class to choose.
            WriteFields(info, dynamic_cast<const void*>(&value), out, context);
        } else {
            WriteFields(DescriptionOf<V>(), &value, out, context);
        }
    } else {
        // The condition depends on V, so it fails only when the chain is instantiated for a type
        // that no branch handles.
        static_assert(sizeof(V) == 0, "this field type cannot be reflected (see engine/assets/ValueCodec.h)");
    }
}

// Fills `value` from `in`, mirroring the branches of WriteValue. Unsuitable input is reported by
// throwing, and a throw partway can leave a container or record partly filled.
template <class V>
void ReadValue(const nlohmann::json& in, V& value, JsonContext& context) {
    // Tested before the integers because bool counts as an integral type. Numbers such as 0 and 1
    // are refused.
    if constexpr (std::same_as<V, bool>) {
        if (!in.is_boolean()) ThrowExpected("true or false", in);
        value = in.get<bool>();
    } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
        std::int64_t number = ReadSigned(in);
        // The number is read at full width and checked before narrowing: 200 for a std::int8_t
        // field is refused instead of becoming -56.
        if (!std::in_range<V>(number)) ThrowExpected("a smaller integer", in);
        value = static_cast<V>(number);
    } else if constexpr (std::is_integral_v<V>) {
        std::uint64_t number = ReadUnsigned(in);
        if (!std::in_range<V>(number)) ThrowExpected("a smaller integer", in);
        value = static_cast<V>(number);
    } else if constexpr (std::same_as<V, float>) {
        value = ReadFloat(in);
    } else if constexpr (std::same_as<V, double>) {
        value = ReadNumber(in);
    } else if constexpr (std::same_as<V, std::string>) {
        value = ReadString(in);
    } else if constexpr (std::is_enum_v<V>) {
        static_assert(DescribedEnum<V>, "a stored enum needs a ReflectEnum function (see EnumDescription.h)");
        value = static_cast<V>(ReadEnum(in, MembersOf<V>()));
    } else if constexpr (std::same_as<V, Vector2>) {
        ReadMath(in, &value.x, 2, 0);
    } else if constexpr (std::same_as<V, Vector3>) {
        ReadMath(in, &value.x, 3, 0);
    } else if constexpr (std::same_as<V, Vector2Int>) {
        ReadMath(in, &value.x, 2);
    } else if constexpr (std::same_as<V, Vector3Int>) {
        ReadMath(in, &value.x, 3);
    } else if constexpr (std::same_as<V, Color>) {
        // Alpha is the optional tail, so it gets its default first. [1, 0, 0] leaves it at 1,
        // while a fourth number overwrites it.
        value.a = 1.0f;
        ReadMath(in, &value.r, 4, 1);
    } else if constexpr (std::same_as<V, Quaternion> || std::same_as<V, AnimationCurve>) {
        ReadValue(in, value);
    } else if constexpr (IsRef<V>::value) {
        using U = typename IsRef<V>::Target;
        static_assert(std::same_as<U, GameObject> || std::is_base_of_v<Component, U>,
                      "Ref fields name scene objects and components; assets are std::shared_ptr fields");
        // The JSON names just the object, also for a component reference. Which component is meant
        // follows from the field's declared type U.
        GameObject* object = ReadObjectReference(in, context);
        if (object == nullptr) {
            value.Reset();
        } else if constexpr (std::same_as<U, GameObject>) {
            value = Ref<GameObject>(object);
        } else if constexpr (std::same_as<U, Transform>) {
            // The transform is reached through the object's own accessor, which returns a
            // reference, so there is no missing case to check as there is below.
            value = Ref<Transform>(&object->transform());
        } else {
            U* component = object->GetComponent<U>();
            if (component == nullptr) ThrowMissingComponent(*object, typeid(U));
            value = Ref<U>(component);
        }
    } else if constexpr (IsVector<V>::value) {
        const nlohmann::json& array = CheckArray(in);
        using E = typename V::value_type;
        value.clear();
        value.reserve(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            // Each element is read into a fresh local and then appended, which also works for
            // std::vector<bool>, whose elements cannot bind to bool&. The append is outside the
            // guarded call, so whenever Guard returns, one element has been added and positions
            // still match the JSON array.
            E element{};
            context.Guard("[" + std::to_string(i) + "]", [&] { ReadValue(array[i], element, context); });
            value.push_back(std::move(element));
        }
    } else if constexpr (IsMap<V>::value) {
        using K = typename V::key_type;
        using E = typename V::mapped_type;
        value.clear();
        for (const auto& item : CheckObject(in).items()) {
            // Named, not a structured binding: clang 14 (the fuzz build) cannot capture those.
            const std::string& text = item.key();
            const nlohmann::json& element = item.value();
            // Key and value are both read inside the guarded call, so a failure in either leaves
            // this entry out of the map. If two texts parse to the same key, the later one
            // replaces the earlier.
            context.Guard("[" + text + "]", [&] {
                K key = KeyFromText<K>(text);
                E entry{};
                ReadValue(element, entry, context);
                value[std::move(key)] = std::move(entry);
            });
        }
    } else if constexpr (IsPair<V>::value) {
        const nlohmann::json& array = CheckArray(in);
        // Must come before the indexing below, since operator[] on a const JSON array does not
        // check its bounds.
        if (array.size() != 2) ThrowExpected("a pair [first, second]", in);
        context.Guard("[0]", [&] { ReadValue(array[0], value.first, context); });
        context.Guard("[1]", [&] { ReadValue(array[1], value.second, context); });
    } else if constexpr (IsSharedPtr<V>::value) {
        using U = typename V::element_type;
        if constexpr (IsSprite<U>) {
            value = ReadSprite(in, context);
        } else if constexpr (IsTexture<U>) {
            value = ReadTexture(in, context);
        } else if constexpr (IsAudioClip<U>) {
            value = ReadAudioClip(in, context);
        } else if constexpr (std::is_base_of_v<DataAsset, U>) {
            std::shared_ptr<DataAsset> asset = ReadAsset(in, context);
            value = std::dynamic_pointer_cast<U>(asset);
            // The cast gives null both for no asset and for an asset of another class. Only the
            // second is an error, so the pointer from before the cast is tested as well.
            if (asset != nullptr && value == nullptr) ThrowWrongAsset(*asset, typeid(U));
        } else if (in.is_null()) {
            value.reset();
        } else if constexpr (std::is_polymorphic_v<U>) {
            const ClassInfo& info = RecordClassFor(CheckObject(in), typeid(U), FallbackClass<U>());
            // A new record replaces the old pointer before its fields are read, so other holders
            // of the old record see no change. If ReadFields throws, the field already holds the
            // new, partly read record.
            value = MakeRecord<U>(info);
            // The final argument lets the "class" key pass, which RecordClassFor has already dealt
            // with and which would otherwise have to name a field.
            ReadFields(info, in, dynamic_cast<void*>(value.get()), context, true);
        } else {
            auto record = std::make_shared<U>();
            ReadValue(in, *record, context);
            // Assigned only after the whole record has been read, so if reading throws, the field
            // keeps its old pointer.
            value = std::move(record);
        }
    } else if constexpr (RecordValue<V>) {
        if constexpr (std::is_polymorphic_v<V>) {
            const ClassInfo& info = RuntimeClass(typeid(value), &DescriptionOf<V>());
            // Reads into the existing object, whose class is fixed, so "class" is not skipped here
            // and counts as an ordinary key that must name a field.
            ReadFields(info, in, dynamic_cast<void*>(&value), context);
        } else {
            ReadFields(DescriptionOf<V>(), in, &value, context);
        }
    } else {
        static_assert(sizeof(V) == 0, "this field type cannot be reflected (see engine/assets/ValueCodec.h)");
    }
}

// Copies directly, without going through JSON. Values and records are duplicated, content files
// and assets stay shared, and references can be redirected to counterparts through the context's
// remap table.
template <class V>
void CopyValue(const V& source, V& target, const CopyContext& context) {
    if constexpr (PlainValue<V>) {
        target = source;
    } else if constexpr (IsRef<V>::value) {
        using U = typename IsRef<V>::Target;
        target = source;
        if (context.remap == nullptr || source.Get() == nullptr) return;
        auto it = context.remap->find(source.Get());
        // A referenced object found in the table is replaced by its counterpart. One that is
        // absent keeps the plain copy made above, so the target goes on pointing at the original
        // object.
        if (it != context.remap->end()) target = Ref<U>(dynamic_cast<U*>(it->second));
    } else if constexpr (IsVector<V>::value) {
        using E = typename V::value_type;
        // Plain elements need no context, so the whole vector is assigned at once. This also
        // covers std::vector<bool>, whose elements could not be passed as bool& in the loop below.
        if constexpr (PlainValue<E>) {
            target = source;
        } else {
            target.clear();
            // Clearing first makes resize create every element anew, so nothing from the target's
            // old elements survives into the copy.
            target.resize(source.size());
            for (std::size_t i = 0; i < source.size(); ++i) CopyValue(source[i], target[i], context);
        }
    } else if constexpr (IsMap<V>::value) {
        target.clear();
        // operator[] creates a default entry that the recursive call then fills. The clear above
        // removes keys that the source does not have.
        for (const auto& [key, element] : source) CopyValue(element, target[key], context);
    } else if constexpr (IsPair<V>::value) {
        CopyValue(source.first, target.first, context);
        CopyValue(source.second, target.second, context);
    } else if constexpr (IsSharedPtr<V>::value) {
        using U = typename V::element_type;
        // Only the pointer is copied here, so source and target share one object. The remaining
        // branches give the target a record of its own, and two pointers to one source record
        // become two separate copies.
        if constexpr (IsContentFile<U> || std::is_base_of_v<DataAsset, U>) {
            target = source;
        } else if (source == nullptr) {
            target.reset();
        } else if constexpr (std::is_polymorphic_v<U>) {
            const U& record = *source;
            // The copy is made from the run-time class, so a derived record held through a base
            // pointer keeps its class and its derived fields.
            const ClassInfo& info = RuntimeClass(typeid(record), FallbackClass<U>());
            target = MakeRecord<U>(info);
            CopyFields(info, dynamic_cast<const void*>(source.get()), dynamic_cast<void*>(target.get()), context);
        } else {
            auto record = std::make_shared<U>();
            CopyValue(*source, *record, context);
            target = std::move(record);
        }
    } else if constexpr (RecordValue<V>) {
        if constexpr (std::is_polymorphic_v<V>) {
            const ClassInfo& info = RuntimeClass(typeid(source), &DescriptionOf<V>());
            // The description comes from the source but is applied to both addresses, so the
            // target must already be an object of the same run-time class.
            CopyFields(info, dynamic_cast<const void*>(&source), dynamic_cast<void*>(&target), context);
        } else {
            CopyFields(DescriptionOf<V>(), &source, &target, context);
        }
    } else {
        static_assert(sizeof(V) == 0, "this field type cannot be reflected (see engine/assets/ValueCodec.h)");
    }
}

}  // namespace engine::detail
