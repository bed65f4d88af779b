#pragma once

// Conversions between engine vectors and Detour's float triples. Included by navigation sources only:
// the Recast headers are private to the engine library.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <type_traits>

#include "engine/math/Vector3.h"

namespace engine::detour {

static_assert(std::is_same_v<dtPolyRef, std::uint32_t>, "navigation headers store polygon refs as uint32");

struct Float3 {
    float v[3];
    explicit Float3(Vector3 p) : v{p.x, p.y, p.z} {}
    operator float*() { return v; }
    operator const float*() const { return v; }
};

inline Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

// Area a of the engine is Recast area a + 1 (0 is Recast's "no surface"), with polygon flag bit a.
inline unsigned char RecastArea(int area) { return static_cast<unsigned char>(area + 1); }
inline unsigned short AreaFlag(unsigned char recastArea) {
    return recastArea == 0 ? 0 : static_cast<unsigned short>(1u << (recastArea - 1));
}

inline dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

}  // namespace engine::detour
