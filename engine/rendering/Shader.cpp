/*
 * Keeps a map from name to id beside a vector from id to name, both in one function-local static.
 * Names are added on first request and stay, so ids follow the order of those requests.
 */
#include "engine/rendering/Shader.h"

#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct PropertyTable {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyTable& Table() {
    static PropertyTable table;
    return table;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyTable& table = Table();
    std::string key(name);
    auto it = table.ids.find(key);
    if (it != table.ids.end()) return it->second;
    // Read before the push, so it is the index the name lands at: 0 for the first, 1 for the next.
    int id = static_cast<int>(table.names.size());
    table.names.push_back(key);
    table.ids.emplace(std::move(key), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string none;
    const PropertyTable& table = Table();
    return id >= 0 && id < static_cast<int>(table.names.size()) ? table.names[id] : none;
}

}  // namespace engine
