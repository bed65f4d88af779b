#pragma once

namespace engine {

template <class T>
class Fields;

// How a surface voxelises its geometry, and the agent the mesh is made for.
struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;   // the highest step an agent walks up
    float agentSlope = 45.0f;  // degrees
    float voxelSize = 0.0f;    // 0 picks a third of the agent radius
    int tileSize = 48;         // voxels along a tile's side; carving rebuilds whole tiles

    float cellSize() const { return voxelSize > 0.0f ? voxelSize : agentRadius / 3.0f; }
    float cellHeight() const { return cellSize() * 0.5f; }
    int walkableRadiusVoxels() const;
    int walkableHeightVoxels() const;
    int walkableClimbVoxels() const;
    int borderVoxels() const { return walkableRadiusVoxels() + 3; }

    // Throws std::invalid_argument naming the first field out of range.
    void Validate() const;

    static void Reflect(Fields<NavMeshBuildSettings>& fields);
};

}  // namespace engine
