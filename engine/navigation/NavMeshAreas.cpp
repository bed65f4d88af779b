/*
 * Keeps one shared table of names for the area numbers, filled with the built-in names on first
 * use. Lookups, renames and resets work on the same static array, so a rename shows in later
 * lookups.
 */
#include "engine/navigation/NavMeshAreas.h"

#include <stdexcept>

namespace engine {

namespace {

std::array<std::string, NavMeshAreas::kCount> DefaultNames() {
    std::array<std::string, NavMeshAreas::kCount> names;
    names[NavMeshAreas::kWalkable] = "Walkable";
    names[NavMeshAreas::kNotWalkable] = "Not Walkable";
    names[NavMeshAreas::kJump] = "Jump";
    return names;
}

}  // namespace

std::array<std::string, NavMeshAreas::kCount>& NavMeshAreas::Names() {
    static std::array<std::string, kCount> names = DefaultNames();
    return names;
}

int NavMeshAreas::NameToArea(std::string_view name) {
    // Unnamed areas hold an empty string, so without this test an empty name would match area 3 in
    // the default table.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < kCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

std::string NavMeshAreas::AreaToName(int area) { return IsValid(area) ? Names()[area] : std::string(); }

void NavMeshAreas::SetAreaName(int area, std::string name) {
    if (!IsValid(area)) throw std::invalid_argument("navigation area must be in 0-15");
    Names()[area] = std::move(name);
}

void NavMeshAreas::ResetNames() { Names() = DefaultNames(); }

}  // namespace engine
