/*
 * Converts reflected values to JSON and back. WriteFields and ReadFields walk a class's field list
 * and call the accessors held in its FieldInfo entries; the other functions handle single forms
 * such as numbers, math types, curves, enums and references. A reader throws DataError on a value
 * it does not accept, and ReadFields runs its fields inside JsonContext::Guard, which adds the
 * field's path. References to objects and assets go through the context, which decides what ids
 * mean and which database loads paths.
 */
#include "engine/assets/ValueCodec.h"

#include <fmt/format.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectIds.h"
#include "engine/core/Log.h"

namespace engine::detail {
namespace {

// Longest string, in bytes, that an error message quotes whole.
constexpr std::size_t kQuotedLength = 40;

// JSON has no infinities or NaN; these texts stand for them.
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
constexpr std::string_view kNaN = "NaN";

std::string MemberList(const EnumMembers& members) {
    std::string list;
    for (const auto& [name, value] : members.members) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// The result points into `members`; null means no member has that name.
const std::pair<std::string_view, std::int64_t>* FindMember(const EnumMembers& members, std::string_view name) {
    for (const auto& member : members.members) {
        if (member.first == name) return &member;
    }
    return nullptr;
}

bool IsMemberValue(const EnumMembers& members, std::int64_t value) {
    for (const auto& member : members.members) {
        if (member.second == value) return true;
    }
    return false;
}

// The union of the member values: 1, 2 and 4 give 7. A flags value with a bit outside it cannot be
// spelled with the members' names.
std::int64_t MemberBits(const EnumMembers& members) {
    std::int64_t bits = 0;
    for (const auto& member : members.members) bits |= member.second;
    return bits;
}

std::int64_t ReadMemberName(std::string_view name, const EnumMembers& members) {
    const auto* member = FindMember(members, name);
    if (member == nullptr) {
        throw DataError(fmt::format("'{}' is not a member of {} ({})", name, members.name, MemberList(members)));
    }
    return member->second;
}

}  // namespace

// Objects and arrays are named by kind, since dumping them could fill a message with a whole
// document; numbers, booleans and null are short enough to show as they are.
std::string Describe(const nlohmann::json& value) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.size() <= kQuotedLength) return "\"" + text + "\"";
        return "\"" + text.substr(0, kQuotedLength) + "...\"";
    }
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    if (value.is_binary()) return "binary data";
    return value.dump();
}

// It throws in every case, so code after a failed check may rely on the form it asked for, and
// ReadFloat can end with this call.
void ThrowExpected(std::string_view what, const nlohmann::json& got) {
    throw DataError(fmt::format("expected {}, got {}", what, Describe(got)));
}

std::int64_t ReadSigned(const nlohmann::json& in) {
    if (!in.is_number_integer()) ThrowExpected("an integer", in);
    // is_number_integer covers signed and unsigned storage. An unsigned 9223372036854775808 is one
    // above the int64 maximum and would turn negative in the conversion, so it is refused first. A
    // literal such as 3.0 is stored as floating point and was refused above.
    if (in.is_number_unsigned() && in.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max())) {
        ThrowExpected("a smaller integer", in);
    }
    return in.get<std::int64_t>();
}

std::uint64_t ReadUnsigned(const nlohmann::json& in) {
    if (!in.is_number_integer()) ThrowExpected("an integer", in);
    // The parser stores non-negative integer literals as unsigned, so in parsed text a signed one
    // is negative; -1 stops here instead of wrapping to a huge value.
    if (!in.is_number_unsigned()) ThrowExpected("a non-negative integer", in);
    return in.get<std::uint64_t>();
}

double ReadNumber(const nlohmann::json& in) {
    // The counterpart of the texts WriteFloat produces. Other strings, "1.5" included, fall
    // through to the number check and are refused.
    if (in.is_string()) {
        const auto& text = in.get_ref<const std::string&>();
        if (text == kInfinity) return std::numeric_limits<double>::infinity();
        if (text == kNegativeInfinity) return -std::numeric_limits<double>::infinity();
        if (text == kNaN) return std::numeric_limits<double>::quiet_NaN();
    }
    if (!in.is_number()) ThrowExpected("a number", in);
    return in.get<double>();
}

float ReadFloat(const nlohmann::json& in) {
    double value = ReadNumber(in);
    // Infinities and NaN convert to float as they are; only finite values need the range check.
    if (!std::isfinite(value) || std::fabs(value) <= FLT_MAX) return static_cast<float>(value);
    // The shortest text of FLT_MAX (3.4028235e38) reads as a double just above it: within half a step it is
    // FLT_MAX. Converting a finite double beyond the float range is undefined behaviour.
    if (std::fabs(value) < double(FLT_MAX) + std::ldexp(1.0, 103)) return value > 0 ? FLT_MAX : -FLT_MAX;
    ThrowExpected("a number within float range", in);
}

void WriteFloat(float value, nlohmann::json& out) {
    if (std::isnan(value)) {
        out = kNaN;
    } else if (std::isinf(value)) {
        out = value > 0 ? kInfinity : kNegativeInfinity;
    } else {
        // The shortest text that reads back as the same float, so files show 0.1 rather than 0.10000000149.
        // Read through a double it rarely lands on a neighbour (7.038531e-26); those keep the exact value.
        std::string text = fmt::format("{}", value);
        double shortest = std::strtod(text.c_str(), nullptr);
        // For 0.1f the text is "0.1", and the double 0.1 narrows back to the same float, so 0.1 is
        // written. When narrowing gives another float, the widened value is written, which
        // converts back exactly.
        out = static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
    }
}

const std::string& ReadString(const nlohmann::json& in) {
    if (!in.is_string()) ThrowExpected("a string", in);
    return in.get_ref<const std::string&>();
}

// Hands its argument back so that a caller can check and loop in one expression; the reference is
// valid as long as the caller's value.
const nlohmann::json& CheckArray(const nlohmann::json& in) {
    if (!in.is_array()) ThrowExpected("an array", in);
    return in;
}

const nlohmann::json& CheckObject(const nlohmann::json& in) {
    if (!in.is_object()) ThrowExpected("an object", in);
    return in;
}

// Reads `count` floats in a row from `values`. Callers pass the address of a first member, such as
// &value.x, so those members must stay adjacent and in the order the file uses.
void WriteMath(const float* values, int count, nlohmann::json& out) {
    out = nlohmann::json::array();
    for (int i = 0; i < count; ++i) WriteFloat(values[i], out.emplace_back());
}

// The last `optionalTail` numbers may be missing, and their slots then keep what they held. Each
// size in between passes as well: with 4 and 2, three numbers are accepted here, which is why the
// curve reader checks for 2 or 4 itself.
void ReadMath(const nlohmann::json& in, float* values, int count, int optionalTail) {
    // A value that is not an array counts as size 0, but is still refused by its own test, as a
    // size of 0 could be allowed.
    auto size = static_cast<int>(in.is_array() ? in.size() : 0);
    if (!in.is_array() || size > count || size < count - optionalTail) {
        ThrowExpected(optionalTail > 0 ? fmt::format("{} or {} numbers", count - optionalTail, count)
                                       : fmt::format("{} numbers", count),
                      in);
    }
    for (int i = 0; i < size; ++i) values[i] = ReadFloat(in[static_cast<std::size_t>(i)]);
}

void WriteMath(const int* values, int count, nlohmann::json& out) {
    out = nlohmann::json::array();
    for (int i = 0; i < count; ++i) out.push_back(values[i]);
}

void ReadMath(const nlohmann::json& in, int* values, int count) {
    if (!in.is_array() || in.size() != static_cast<std::size_t>(count)) {
        ThrowExpected(fmt::format("{} integers", count), in);
    }
    for (int i = 0; i < count; ++i) {
        std::int64_t value = ReadSigned(in[static_cast<std::size_t>(i)]);
        // Checked before narrowing: 3000000000 fits 64 bits but not a 32-bit int, and is refused
        // rather than wrapped.
        if (!std::in_range<int>(value)) ThrowExpected("a smaller integer", in[static_cast<std::size_t>(i)]);
        values[i] = static_cast<int>(value);
    }
}

void WriteValue(const Quaternion& value, nlohmann::json& out) { WriteMath(&value.x, 4, out); }

void ReadValue(const nlohmann::json& in, Quaternion& value) {
    // The hand-friendly form, three angles instead of four components. "euler" has to be the only
    // key; with another beside it the object falls through to the error below.
    if (in.is_object() && in.size() == 1 && in.contains("euler")) {
        Vector3 euler;
        ReadMath(in["euler"], &euler.x, 3, 0);
        value = Quaternion::Euler(euler);
        return;
    }
    // ReadMath would refuse these too, but its message would not mention the euler form.
    if (!in.is_array() || in.size() != 4) ThrowExpected("[x, y, z, w] or {\"euler\": [x, y, z]}", in);
    ReadMath(in, &value.x, 4, 0);
}

void WriteValue(const AnimationCurve& value, nlohmann::json& out) {
    out = nlohmann::json::array();
    // Four floats from key.time on: time, value, inTangent, outTangent. Keyframe has to keep them
    // in this order, for reading too.
    for (const Keyframe& key : value.keys) WriteMath(&key.time, 4, out.emplace_back());
}

void ReadValue(const nlohmann::json& in, AnimationCurve& value) {
    // Keys are collected here first, so a bad one leaves the caller's curve unchanged.
    std::vector<Keyframe> keys;
    for (const nlohmann::json& entry : CheckArray(in)) {
        Keyframe key;
        if (!entry.is_array() || (entry.size() != 2 && entry.size() != 4)) {
            ThrowExpected("keys of [time, value] or [time, value, inTangent, outTangent]", entry);
        }
        // With two numbers given, the tangents keep the defaults of a new Keyframe.
        ReadMath(entry, &key.time, 4, 2);
        keys.push_back(key);
    }
    value = AnimationCurve(std::move(keys));
}

// Prefers one exact name, then for flags a joined list, then the bare number. With Fire = 1 and
// Ice = 2, 2 becomes "Ice" and 3 becomes "Fire|Ice", while 8 stays 8. If two members share a
// value, the first listed gives the name.
void WriteEnum(std::int64_t value, const EnumMembers& members, nlohmann::json& out) {
    for (const auto& [name, member] : members.members) {
        if (member == value) {
            out = name;
            return;
        }
    }
    // Zero without a member of its own is left to the number below: the joined list would be empty
    // text, which ReadEnum looks up as a member name.
    if (members.flags && value != 0 && (value & ~MemberBits(members)) == 0) {
        std::string names;
        for (const auto& [name, member] : members.members) {
            // A member counts when all its bits are set, so one that combines others is listed
            // beside them. Zero members are skipped because they would match every value.
            if (member != 0 && (value & member) == member) names += (names.empty() ? "" : "|") + std::string(name);
        }
        out = names;
        return;
    }
    out = value;
}

std::int64_t ReadEnum(const nlohmann::json& in, const EnumMembers& members) {
    if (in.is_string()) {
        std::string_view text = in.get_ref<const std::string&>();
        if (!members.flags) return ReadMemberName(text, members);
        std::int64_t value = 0;
        // "Fire|Ice" has size 8: the first bar is at 4, the second search ends at 8, and start
        // becomes 9, which stops the loop. The <= gives empty text and a trailing '|' one more
        // lookup, of an empty name, instead of passing them silently.
        for (std::size_t start = 0; start <= text.size();) {
            std::size_t bar = std::min(text.find('|', start), text.size());
            value |= ReadMemberName(text.substr(start, bar - start), members);
            start = bar + 1;
        }
        return value;
    }
    std::int64_t value = ReadSigned(in);
    // Flags accept any mix of known bits, zero included; other enums need the exact value of a
    // member.
    bool valid = members.flags ? (value & ~MemberBits(members)) == 0 : IsMemberValue(members, value);
    if (!valid) throw DataError(fmt::format("{} is not a value of {} ({})", value, members.name, MemberList(members)));
    return value;
}

std::int64_t ParseIntegerKey(const std::string& text) {
    std::int64_t value = 0;
    // from_chars skips no spaces and stops at the first character that does not fit, so `end` must
    // reach the end of the text: "12x" stops after 12 and is refused. Empty text and values beyond
    // 64 bits set `error`.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw DataError(fmt::format("key '{}' is not an integer", text));
    }
    return value;
}

void WriteFields(const ClassInfo& info, const void* object, nlohmann::json& out, JsonContext& context) {
    // An object that is already there is kept, so the "class" that WriteAsset puts in first
    // survives.
    if (!out.is_object()) out = nlohmann::json::object();
    for (const FieldInfo& field : info.fields) field.write(object, out[field.name], context);
}

// `object` must be of the class `info` describes, as the accessors take it untyped. With a report
// in the context, a bad field is recorded and the next one is read; without one, the first problem
// leaves this function and afterLoad does not run.
void ReadFields(const ClassInfo& info, const nlohmann::json& in, void* object, JsonContext& context,
                bool skipClassKey) {
    CheckObject(in);
    // In declaration order, so that setters see the fields before them as the class lists them.
    for (const FieldInfo& field : info.fields) {
        auto it = in.find(field.name);
        if (it == in.end()) continue;
        context.Guard(field.name, [&] { field.read(*it, object, context); });
    }
    // The second pass looks for keys that no field claimed, such as a misspelt name. "class" is
    // let through only for callers that have already used it to pick the class.
    for (const auto& [key, value] : in.items()) {
        if ((skipClassKey && key == "class") || info.FindField(key) != nullptr) continue;
        if (context.skipUnknownFields) {
            Log::Warning(fmt::format("{}: {} has no field '{}'; skipped", context.file, info.name, key));
            continue;
        }
        // Thrown inside Guard so that the reported path ends in the unknown key.
        context.Guard(key, [&] { throw DataError(fmt::format("{} has no such field", info.name)); });
    }
    // Last, so that the hook sees the fields as read.
    if (info.afterLoad) info.afterLoad(object);
}

void CopyFields(const ClassInfo& info, const void* source, void* target, const CopyContext& context) {
    for (const FieldInfo& field : info.fields) field.copy(source, target, context);
}

const ClassInfo& RuntimeClass(const std::type_info& runtimeType, const ClassInfo* fallback) {
    if (const ClassInfo* info = ClassRegistry::Find(std::type_index(runtimeType))) return *info;
    // The fallback is accepted only for exactly its own type. An object of an unregistered derived
    // class is refused, because writing it as its base would drop the derived fields without a
    // word.
    if (fallback != nullptr && fallback->type == std::type_index(runtimeType)) return *fallback;
    throw DataError(fmt::format("class {} is not registered", DemangledName(runtimeType)));
}

// "class" in the JSON picks the type; without it `fallback` is used, and a null fallback makes the
// key mandatory.
const ClassInfo& RecordClassFor(const nlohmann::json& in, const std::type_info& base, const ClassInfo* fallback) {
    auto it = in.find("class");
    if (it == in.end()) {
        if (fallback != nullptr) return *fallback;
        throw DataError(fmt::format("needs a \"class\" naming a kind of {}", DemangledName(base)));
    }
    const std::string& name = ReadString(*it);
    const ClassInfo* info = ClassRegistry::Find(name);
    if (info == nullptr) throw DataError(fmt::format("unknown class '{}'", name));
    // Checked before a record is made, since it will be handled through a pointer to `base`.
    if (!info->HasBase(std::type_index(base))) {
        throw DataError(fmt::format("class '{}' is not a {}", name, DemangledName(base)));
    }
    return *info;
}

// A base part may lie at another address than the whole object, so the untyped pointer cannot
// simply be reused as a pointer to `base`. `record` must point to an object of the class `info`
// describes.
void* UpcastRecord(const ClassInfo& info, void* record, const std::type_info& base) {
    void* result = info.Upcast(record, std::type_index(base));
    if (result == nullptr) {
        throw DataError(fmt::format("class '{}' does not list {} as a base in its Reflect", info.name,
                                    DemangledName(base)));
    }
    return result;
}

void WriteObjectReference(const Object* target, nlohmann::json& out, JsonContext& context) {
    const auto* object = dynamic_cast<const GameObject*>(target);
    // A component is written as its object, so the JSON does not say which component was meant;
    // the type of the field being read has to settle that.
    if (const auto* component = dynamic_cast<const Component*>(target)) object = &component->gameObject();
    if (object == nullptr) {
        out = nullptr;
        return;
    }
    // Templates are named by path, a string, and scene objects by id, an integer;
    // ReadObjectReference tells them apart by the JSON type.
    if (AssetDatabase* assets = context.Assets(); assets != nullptr && assets->IsTemplate(*object)) {
        std::string path = assets->TemplatePath(*object);
        out = path.empty() ? nlohmann::json(nullptr) : nlohmann::json(path);
        return;
    }
    const ObjectIds* ids = context.Objects();
    // Without an id table, or for an object the table does not know, the reference is written as
    // null and no problem is reported.
    std::int64_t id = ids != nullptr ? ids->IdOf(*object) : -1;
    if (id >= 0) {
        out = id;
    } else {
        out = nullptr;
    }
}

// Null is settled first, so an empty reference can be read without an application or an id table.
GameObject* ReadObjectReference(const nlohmann::json& in, JsonContext& context) {
    if (in.is_null()) return nullptr;
    if (in.is_string()) {
        AssetDatabase* assets = context.Assets();
        if (assets == nullptr) throw DataError("prefabs cannot be loaded here: no application is running");
        return &assets->LoadPrefab(in.get_ref<const std::string&>());
    }
    if (!in.is_number_integer()) ThrowExpected("an object id, a prefab path or null", in);
    const ObjectIds* ids = context.Objects();
    if (ids == nullptr) throw DataError("scene objects cannot be referenced here");
    return ids->Find(ReadSigned(in));
}

void ThrowMissingComponent(const GameObject& object, const std::type_info& type) {
    throw DataError(fmt::format("'{}' has no {}", object.Path(), DemangledName(type)));
}

void WriteAsset(const DataAsset* asset, nlohmann::json& out, JsonContext& context) {
    if (asset == nullptr) {
        out = nullptr;
        return;
    }
    // Authored assets are shared, so a name is enough. ReadAsset takes a path or an id, whichever
    // was written.
    if (asset->isAuthored()) {
        out = context.assetIds ? nlohmann::json(asset->id()) : nlohmann::json(asset->path());
        return;
    }
    // A run-time copy (an owned upgrade, say) travels by value with its class.
    const ClassInfo& info = RuntimeClass(typeid(*asset), nullptr);
    out = nlohmann::json::object();
    out["class"] = info.name;
    // The cast to void yields the address of the complete object, which the accessors of its
    // run-time class expect, and not that of its DataAsset part.
    WriteFields(info, dynamic_cast<const void*>(asset), out, context);
}

std::shared_ptr<DataAsset> ReadAsset(const nlohmann::json& in, JsonContext& context) {
    if (in.is_null()) return nullptr;
    if (in.is_object()) {
        auto it = in.find("class");
        if (it == in.end()) throw DataError("a copy of an asset needs its \"class\"");
        const std::string& name = ReadString(*it);
        const ClassInfo* info = ClassRegistry::Find(name);
        // A registered class without createAsset is not one that can be made here, so it gets the
        // same error as an unknown name.
        if (info == nullptr || !info->createAsset) throw DataError(fmt::format("unknown asset class '{}'", name));
        std::shared_ptr<DataAsset> copy = info->createAsset();
        ReadFields(*info, in, dynamic_cast<void*>(copy.get()), context, true);
        // Run after the fields are filled in, so that the hooks work on the values read.
        copy->RunCreationHooks();
        return copy;
    }
    AssetDatabase* assets = context.Assets();
    if (assets == nullptr) throw DataError("assets cannot be loaded here: no application is running");
    if (in.is_string()) return assets->LoadAsset(in.get_ref<const std::string&>());
    if (!in.is_number_integer()) ThrowExpected("an asset path, an asset id or null", in);
    return assets->FindAsset(ReadSigned(in));
}

// A null pointer and an empty path both become null, which the readers below take as no asset.
void WriteContentPath(const std::string* path, nlohmann::json& out) {
    out = path == nullptr || path->empty() ? nlohmann::json(nullptr) : nlohmann::json(*path);
}

// Null is accepted before the database is asked for, so an empty field reads even when no
// application is running. ReadTexture and ReadAudioClip keep the same order.
std::shared_ptr<const Sprite> ReadSprite(const nlohmann::json& in, JsonContext& context) {
    if (in.is_null()) return nullptr;
    if (!in.is_string()) ThrowExpected("a picture path or null", in);
    AssetDatabase* assets = context.Assets();
    if (assets == nullptr) throw DataError("sprites cannot be loaded here: no application is running");
    return assets->LoadSprite(in.get_ref<const std::string&>());
}

std::shared_ptr<const Texture2D> ReadTexture(const nlohmann::json& in, JsonContext& context) {
    if (in.is_null()) return nullptr;
    if (!in.is_string()) ThrowExpected("a picture path or null", in);
    AssetDatabase* assets = context.Assets();
    if (assets == nullptr) throw DataError("textures cannot be loaded here: no application is running");
    return assets->LoadTexture(in.get_ref<const std::string&>());
}

std::shared_ptr<const AudioClip> ReadAudioClip(const nlohmann::json& in, JsonContext& context) {
    if (in.is_null()) return nullptr;
    if (!in.is_string()) ThrowExpected("a sound path or null", in);
    AssetDatabase* assets = context.Assets();
    if (assets == nullptr) throw DataError("sounds cannot be loaded here: no application is running");
    return assets->LoadAudioClip(in.get_ref<const std::string&>());
}

// For an asset that loaded but is of another class than the field holds; the message names both.
void ThrowWrongAsset(const DataAsset& asset, const std::type_info& expected) {
    throw DataError(fmt::format("{} is not a {}", asset.DebugName(), DemangledName(expected)));
}

}  // namespace engine::detail
