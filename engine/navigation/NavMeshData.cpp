/*
 * Builds one navigation mesh from compressed tile-cache layers and keeps it in step with the
 * obstacles that cut holes in it. The constructor sizes the Detour cache and mesh from the number
 * of layers, stores the layers, builds the tiles and then makes the query object. Carve and
 * Uncarve queue requests in the tile cache and record the obstacle refs per key in carved_; Flush
 * has the cache rebuild the touched tiles. Requests are counted, and a full batch is flushed
 * before the next request, so the mesh can already change inside Carve or Uncarve.
 */
#include "engine/navigation/NavMeshData.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/DetourInterop.h"
#include "engine/navigation/NavMeshQuery.h"
#include "engine/navigation/TileLayerCompressor.h"

namespace engine {

namespace {

// Counts cache obstacles, not keys: a long box uses one for each of its pieces.
constexpr int kMaxObstacles = 1024;
// One update pass rebuilds at most 64 tiles and each obstacle touches up to DT_MAX_TOUCHED_TILES of them;
// more requests at once would silently lose tiles.
constexpr int kRequestsPerBatch = 64 / DT_MAX_TOUCHED_TILES;
// Ends Flush even if the cache never reports being up to date. Detour rebuilds at most one tile
// per update call, so with DT_MAX_TOUCHED_TILES at 8 a full batch needs about 8 * 8 = 64 calls.
constexpr int kMaxUpdateSteps = 4096;
// In voxels: with a cell size of 0.25 an outline may stray about 0.33 units from the voxel edge.
constexpr float kMaxSimplificationError = 1.3f;
// Detour refs are 32 bits with at least 10 bits of salt.
constexpr int kRefBits = 22;
// Leaves 22 - 14 = 8 bits for polygons, so a tile can still hold 256 of them.
constexpr int kMaxTileBits = 14;

// The tile cache calls this for each tile it builds, so tiles rebuilt after carving get their
// flags too. Detour's standard filter rejects a polygon whose flags are 0.
class AreaFlags final : public dtTileCacheMeshProcess {
public:
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) polyFlags[i] = detour::AreaFlag(polyAreas[i]);
    }
};

// Polygon heights are rounded up to voxels, so the mesh may stand a little outside its geometry.
Bounds Reach(Bounds geometry, const NavMeshBuildSettings& settings) {
    // With a cell size of 0.25 and a climb of 0.5 the box is expanded by 1 + 1 = 2.
    geometry.Expand(settings.cellSize() * 4.0f + settings.agentClimb * 2.0f);
    return geometry;
}

struct NavMeshFree {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};
struct TileCacheFree {
    void operator()(dtTileCache* cache) const { dtFreeTileCache(cache); }
};

}  // namespace

void TileLayerBlob::Free::operator()(unsigned char* data) const { dtFree(data); }

// Declared in the order they may be torn down in reverse: the cache uses the helpers above it.
struct NavMeshData::Detour {
    // The tile cache keeps plain pointers to these three helpers from init on, so they must stay
    // at one address; the struct lives on the heap and is never moved.
    TileLayerCompressor compressor;
    dtTileCacheAlloc allocator;
    AreaFlags meshProcess;
    std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
    std::unique_ptr<dtTileCache, TileCacheFree> tileCache;
};

NavMeshData::NavMeshData(const NavMeshBuildSettings& settings, const Bounds& bounds, int tilesX, int tilesZ,
                         std::vector<TileLayerBlob> layers)
    : settings_(settings), bounds_(Reach(bounds, settings)), detour_(std::make_unique<Detour>()) {
    // Rounds the layer count up to a power of two and takes its exponent: 5 layers give 8 slots
    // and 3 bits. The max with 1 keeps an empty list at one slot.
    const int tileBits =
        static_cast<int>(dtIlog2(dtNextPow2(static_cast<unsigned>(std::max<std::size_t>(1, layers.size())))));
    if (tileBits > kMaxTileBits) {
        throw std::invalid_argument("the navigation mesh needs too many tiles: raise tileSize or voxelSize");
    }
    const float tileWorldSize = static_cast<float>(settings.tileSize) * settings.cellSize();
    const Vector3 origin = bounds.min();  // the geometry's corner, where tiles start

    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, detour::Float3(origin));
    cacheParams.cs = settings.cellSize();
    cacheParams.ch = settings.cellHeight();
    cacheParams.width = settings.tileSize;
    cacheParams.height = settings.tileSize;
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.agentClimb;
    cacheParams.maxSimplificationError = kMaxSimplificationError;
    cacheParams.maxTiles = 1 << tileBits;
    cacheParams.maxObstacles = kMaxObstacles;
    detour_->tileCache.reset(dtAllocTileCache());
    if (!detour_->tileCache || dtStatusFailed(detour_->tileCache->init(&cacheParams, &detour_->allocator,
                                                                       &detour_->compressor, &detour_->meshProcess))) {
        throw std::runtime_error("the navigation tile cache could not be set up");
    }

    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, detour::Float3(origin));
    meshParams.tileWidth = tileWorldSize;
    meshParams.tileHeight = tileWorldSize;
    meshParams.maxTiles = 1 << tileBits;
    // Tile and polygon indices share the 22 bits: 3 tile bits leave 19 for polygons, so more tiles
    // mean fewer polygons in each.
    meshParams.maxPolys = 1 << (kRefBits - tileBits);
    detour_->mesh.reset(dtAllocNavMesh());
    if (!detour_->mesh || dtStatusFailed(detour_->mesh->init(&meshParams))) {
        throw std::runtime_error("the navigation mesh could not be set up");
    }

    // The layers must be in the cache before the loop, which builds the mesh tiles of each grid
    // cell from the layers stored there.
    AddLayers(std::move(layers));
    for (int z = 0; z < tilesZ; ++z) {
        for (int x = 0; x < tilesX; ++x) detour_->tileCache->buildNavMeshTilesAt(x, z, detour_->mesh.get());
    }
    query_ = std::make_unique<NavMeshQuery>(*detour_->mesh, settings_, bounds_);
}

// Defined here because Detour and NavMeshQuery are incomplete types in the header, and unique_ptr
// needs them complete to delete them.
NavMeshData::~NavMeshData() = default;

const dtNavMesh& NavMeshData::detourMesh() const { return *detour_->mesh; }

dtNavMesh& NavMeshData::detourMesh() { return *detour_->mesh; }

dtTileCache& NavMeshData::detourTileCache() { return *detour_->tileCache; }

void NavMeshData::AddLayers(std::vector<TileLayerBlob> layers) {
    for (TileLayerBlob& layer : layers) {
        dtStatus status =
            detour_->tileCache->addTile(layer.data.get(), layer.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr);
        if (dtStatusFailed(status)) throw std::runtime_error("a navigation tile layer could not be stored");
        // Given up only after addTile succeeded, since from then on the cache frees the memory. If
        // it fails, the blob still owns its data and releases it while the exception unwinds.
        layer.data.release();
    }
}

// Carving a known key again replaces its old obstacles. The entry stays even if nothing could be
// carved, for example outside the mesh, so CarvedShape still reports the last shape asked for.
void NavMeshData::Carve(std::uint64_t key, const CarveShape& shape) {
    Carved& carved = carved_[key];
    RemoveObstacle(carved);
    carved.shape = shape;
    AddObstacle(carved);
}

void NavMeshData::Uncarve(std::uint64_t key) {
    auto it = carved_.find(key);
    if (it == carved_.end()) return;
    RemoveObstacle(it->second);
    carved_.erase(it);
}

// The pointer stays valid until the key is uncarved, as unordered_map does not move its elements;
// a later Carve of the key changes the shape behind it.
const CarveShape* NavMeshData::CarvedShape(std::uint64_t key) const {
    auto it = carved_.find(key);
    return it == carved_.end() ? nullptr : &it->second.shape;
}

void NavMeshData::AddObstacle(Carved& carved) {
    // One voxel more: rasterising and simplifying the hole's outline would otherwise shave it below the radius.
    const float radius = settings_.agentRadius + settings_.cellSize();
    if (!carved.shape.WidenedBounds(radius).Intersects(bounds_)) return;
    // Reaching a step below the feet carves the floor even where its height was rounded up.
    const float climb = settings_.agentClimb;
    const CarveShape& shape = carved.shape;
    dtTileCache& cache = *detour_->tileCache;
    dtObstacleRef obstacle = 0;
    if (shape.kind == CarveShape::Kind::Cylinder) {
        // The cache takes a cylinder by the middle of its base. Lowering the base by climb and
        // adding climb to the height keeps the top in place: centre 1, half height 1 and climb 0.4
        // span -0.4 to 2.
        Vector3 base(shape.center.x, shape.center.y - shape.halfExtents.y - climb, shape.center.z);
        RoomForRequest();
        const dtStatus status = cache.addObstacle(detour::Float3(base), shape.halfExtents.x + radius,
                                                  shape.halfExtents.y * 2.0f + climb, &obstacle);
        Keep(carved, status, obstacle);
        return;
    }
    // The cache carves one obstacle into at most DT_MAX_TOUCHED_TILES tiles, so a long box goes in as pieces
    // no wider than half a tile.
    const Vector3 half(shape.halfExtents.x + radius, shape.halfExtents.y + climb * 0.5f, shape.halfExtents.z + radius);
    // With 64 cells of 0.25 a tile is 16 wide and a piece at most 8. A widened half width of 10
    // gives ceil(20 / 8) = 3 pieces.
    const float piece = static_cast<float>(settings_.tileSize) * settings_.cellSize() * 0.5f;
    const double across = std::max(1.0, std::ceil(2.0 * half.x / piece));
    const double deep = std::max(1.0, std::ceil(2.0 * half.z / piece));
    // Compared as doubles, before the casts to int below, so a huge box cannot overflow the count.
    if (across * deep > kMaxObstacles) {
        Log::Warning("A navigation obstacle is too large to carve");
        return;
    }
    const Vector3 pieceHalf(half.x / static_cast<float>(across), half.y, half.z / static_cast<float>(deep));
    const Quaternion turn = Quaternion::AngleAxis(shape.yawDegrees, Vector3::up());
    // Half a climb lower with half a climb more half height: the top stays put and the bottom
    // drops by a full climb, as for the cylinder.
    const Vector3 middle(shape.center.x, shape.center.y - climb * 0.5f, shape.center.z);
    for (int i = 0; i < static_cast<int>(across); ++i) {
        for (int k = 0; k < static_cast<int>(deep); ++k) {
            // Centres of equal pieces side by side: half width 10 in 3 pieces gives -6.67, 0 and
            // 6.67. The offset is then turned by the box's yaw, which each piece gets as well.
            const Vector3 local(pieceHalf.x * static_cast<float>(2 * i + 1) - half.x, 0.0f,
                                pieceHalf.z * static_cast<float>(2 * k + 1) - half.z);
            RoomForRequest();
            const dtStatus status = cache.addBoxObstacle(detour::Float3(middle + turn * local),
                                                         detour::Float3(pieceHalf), shape.yawDegrees * Mathf::Deg2Rad,
                                                         &obstacle);
            Keep(carved, status, obstacle);
        }
    }
}

// A refused obstacle is neither stored nor counted, so a box can end up carved in part. The
// warning comes once in the life of this mesh.
void NavMeshData::Keep(Carved& carved, unsigned status, std::uint32_t obstacle) {
    if (dtStatusFailed(status)) {
        if (!warnedFull_) Log::Warning("Too many carving navigation obstacles: the rest do not carve");
        warnedFull_ = true;
        return;
    }
    carved.obstacles.push_back(obstacle);
    ++queuedRequests_;
}

void NavMeshData::RemoveObstacle(Carved& carved) {
    for (std::uint32_t obstacle : carved.obstacles) {
        RoomForRequest();
        detour_->tileCache->removeObstacle(obstacle);
        ++queuedRequests_;
    }
    carved.obstacles.clear();
}

// Must run before each add or remove, as one Carve can issue more requests than a batch holds.
void NavMeshData::RoomForRequest() {
    if (queuedRequests_ >= kRequestsPerBatch) Flush();
}

void NavMeshData::Flush() {
    // With nothing queued, version_ stays as it is, so paths are not outdated needlessly.
    if (queuedRequests_ == 0) return;
    bool upToDate = false;
    for (int step = 0; step < kMaxUpdateSteps && !upToDate; ++step) {
        if (dtStatusFailed(detour_->tileCache->update(0.0f, detour_->mesh.get(), &upToDate))) {
            Log::Error("Rebuilding carved navigation tiles failed");
            break;
        }
    }
    // Done after a failed update as well, because some tiles may already have been replaced by
    // then.
    queuedRequests_ = 0;
    ++version_;
    query_->Forget();
}

}  // namespace engine
