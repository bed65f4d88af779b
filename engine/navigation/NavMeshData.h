#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/navigation/CarveShape.h"
#include "engine/navigation/NavMeshBuildSettings.h"

class dtNavMesh;
class dtTileCache;

namespace engine {

class NavMeshQuery;

// A tile-cache layer as Detour allocated it; the data takes it over.
struct TileLayerBlob {
    struct Free {
        void operator()(unsigned char* data) const;
    };
    std::unique_ptr<unsigned char, Free> data;
    int size = 0;
};

// One built navigation mesh: its tiles, the tile cache that carves obstacles into them, and the query
// object every search on it goes through.
class NavMeshData {
public:
    NavMeshData(const NavMeshBuildSettings& settings, const Bounds& bounds, int tilesX, int tilesZ,
                std::vector<TileLayerBlob> layers);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    const NavMeshBuildSettings& settings() const { return settings_; }
    // Where its polygons may lie: the geometry's box with some room.
    const Bounds& bounds() const { return bounds_; }
    const NavMeshQuery& query() const { return *query_; }
    const dtNavMesh& detourMesh() const;
    // For measurements against plain Detour: carving issued around the engine leaves it out of step.
    dtNavMesh& detourMesh();
    dtTileCache& detourTileCache();

    // Carving by the obstacle's key; takes effect at the next Flush. The shape is widened by the agent radius.
    void Carve(std::uint64_t key, const CarveShape& shape);
    void Uncarve(std::uint64_t key);
    const CarveShape* CarvedShape(std::uint64_t key) const;
    // Applies queued carving and rebuilds the touched tiles until the tile cache is up to date.
    void Flush();
    // Rises whenever carving rebuilt polygons: paths found before may name polygons that are gone.
    std::uint32_t version() const { return version_; }

    // A retired mesh stays valid for whoever still holds it, but its surface has moved on.
    bool retired() const { return retired_; }
    void Retire() { retired_ = true; }

private:
    struct Carved {
        CarveShape shape;
        std::vector<std::uint32_t> obstacles;  // none outside this mesh or with the cache full
    };
    struct Detour;  // the Detour objects, defined with the source

    void AddLayers(std::vector<TileLayerBlob> layers);
    void AddObstacle(Carved& carved);
    void Keep(Carved& carved, unsigned status, std::uint32_t obstacle);
    void RemoveObstacle(Carved& carved);
    void RoomForRequest();

    NavMeshBuildSettings settings_;
    Bounds bounds_;
    std::unique_ptr<Detour> detour_;
    std::unique_ptr<NavMeshQuery> query_;
    std::unordered_map<std::uint64_t, Carved> carved_;
    int queuedRequests_ = 0;
    bool warnedFull_ = false;
    std::uint32_t version_ = 0;
    bool retired_ = false;
};

}  // namespace engine
