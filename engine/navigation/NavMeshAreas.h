#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// Navigation areas 0-15, each with its own bit in an area mask. Geometry of the "Not Walkable" area still
// blocks the way but never becomes surface.
struct NavMeshAreas {
    static constexpr int kWalkable = 0;
    static constexpr int kNotWalkable = 1;
    static constexpr int kJump = 2;
    static constexpr int kCount = 16;

    static bool IsValid(int area) { return area >= 0 && area < kCount; }
    static int NameToArea(std::string_view name);  // -1 when unknown
    static std::string AreaToName(int area);       // "" when unnamed
    static void SetAreaName(int area, std::string name);
    static void ResetNames();

private:
    static std::array<std::string, kCount>& Names();
};

}  // namespace engine
