/*
 * Converts an agent's size from world units to whole voxels and checks that the settings can be
 * built. Lengths are divided by the cell size or cell height, which themselves follow from
 * voxelSize or, when that is 0, from agentRadius.
 */
#include "engine/navigation/NavMeshBuildSettings.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/assets/Reflection.h"

namespace engine {

namespace {

// Tile-cache layers store cell counts in a byte.
constexpr int kMaxLayerCells = 255;
constexpr int kMinTileSize = 16;
// Recast needs an agent at least this many voxels tall.
constexpr int kMinHeightVoxels = 3;

void Require(bool condition, const char* field, const char* rule, float value) {
    if (!condition) throw std::invalid_argument(fmt::format("NavMeshBuildSettings.{} {} (got {})", field, rule, value));
}

}  // namespace

// Rounds up so that the mesh keeps at least the full radius from walls. The defaults give 0.5 /
// 0.1667 = 3 voxels.
int NavMeshBuildSettings::walkableRadiusVoxels() const { return static_cast<int>(std::ceil(agentRadius / cellSize())); }

int NavMeshBuildSettings::walkableHeightVoxels() const {
    return static_cast<int>(std::ceil(agentHeight / cellHeight()));
}

// Rounds down, unlike radius and height, so that no step above agentClimb is accepted: 0.4 /
// 0.0833 = 4.8 gives 4 voxels.
int NavMeshBuildSettings::walkableClimbVoxels() const {
    return static_cast<int>(std::floor(agentClimb / cellHeight()));
}

void NavMeshBuildSettings::Reflect(Fields<NavMeshBuildSettings>& fields) {
    fields.Field("agentRadius", &NavMeshBuildSettings::agentRadius);
    fields.Field("agentHeight", &NavMeshBuildSettings::agentHeight);
    fields.Field("agentClimb", &NavMeshBuildSettings::agentClimb);
    fields.Field("agentSlope", &NavMeshBuildSettings::agentSlope);
    fields.Field("voxelSize", &NavMeshBuildSettings::voxelSize);
    fields.Field("tileSize", &NavMeshBuildSettings::tileSize);
}

void NavMeshBuildSettings::Validate() const {
    Require(std::isfinite(agentRadius) && agentRadius > 0.0f, "agentRadius", "must be positive", agentRadius);
    Require(std::isfinite(agentHeight) && agentHeight > 0.0f, "agentHeight", "must be positive", agentHeight);
    Require(std::isfinite(agentClimb) && agentClimb >= 0.0f && agentClimb < agentHeight, "agentClimb",
            "must be at least 0 and below agentHeight", agentClimb);
    Require(std::isfinite(agentSlope) && agentSlope >= 0.0f && agentSlope < 90.0f, "agentSlope",
            "must be in [0, 90) degrees", agentSlope);
    Require(std::isfinite(voxelSize) && voxelSize >= 0.0f, "voxelSize", "must be 0 (automatic) or positive", voxelSize);
    // Has to follow the checks above, because the voxel count divides by a height derived from
    // agentRadius or voxelSize. With agentHeight 2, a voxelSize of 2 makes cells 1 high and only 2
    // voxels, which is refused.
    Require(walkableHeightVoxels() >= kMinHeightVoxels, "voxelSize", "is too coarse for agentHeight", voxelSize);
    Require(tileSize >= kMinTileSize, "tileSize", "must be at least 16", static_cast<float>(tileSize));
    // The border lies on both sides of the tile: the defaults take 48 + 2 * 6 = 60 voxels.
    Require(tileSize + 2 * borderVoxels() <= kMaxLayerCells, "tileSize",
            "plus the agent-radius border must fit in 255 voxels", static_cast<float>(tileSize));
}

}  // namespace engine
