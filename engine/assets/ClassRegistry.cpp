/*
 * Keeps two indexes over the same ClassInfo objects, one by short name and one by type. Add fills
 * both, and the Find overloads read one each. The maps hold plain pointers, so a registered
 * ClassInfo must outlive its entries. RecordClass builds on Find and turns a missing or unsuitable
 * class into a DataError.
 */
#include "engine/assets/ClassRegistry.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::string, ClassInfo*> byName;
    std::unordered_map<std::type_index, ClassInfo*> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::string_view WithoutNamespace(std::string_view name) {
    // "game::ui::Panel" has its last "::" at 8, so the text from 10 on, "Panel", is kept.
    std::size_t colon = name.rfind("::");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

}  // namespace

bool ClassRegistry::Add(ClassInfo& info, std::string_view name) {
    Registry& registry = TheRegistry();
    std::string shortName(WithoutNamespace(name));
    // emplace leaves an existing entry alone. The same pointer there means a repeated registration
    // and passes; a different one throws before this info is named or marked registered.
    auto [it, added] = registry.byName.emplace(shortName, &info);
    if (!added && it->second != &info) {
        throw std::logic_error(fmt::format("Two classes are registered as '{}'", shortName));
    }
    info.name = shortName;
    info.registered = true;
    registry.byType[info.type] = &info;
    return true;
}

const ClassInfo* ClassRegistry::Find(std::string_view name) {
    const Registry& registry = TheRegistry();
    auto it = registry.byName.find(std::string(name));
    return it == registry.byName.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::Find(std::type_index type) {
    const Registry& registry = TheRegistry();
    auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second;
}

const ClassInfo& ClassRegistry::RecordClass(std::string_view name) {
    const ClassInfo* info = Find(name);
    if (info == nullptr) throw DataError(fmt::format("unknown class '{}'", name));
    // Only RegisterRecord sets createRecord, so components and assets are turned away here.
    if (!info->createRecord) throw DataError(fmt::format("'{}' is not a record class", name));
    return *info;
}

void ClassRegistry::ThrowNotA(std::string_view name, const std::string& base) {
    throw DataError(fmt::format("class '{}' is not a {}", name, base));
}

}  // namespace engine
