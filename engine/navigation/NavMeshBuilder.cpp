/*
 * Turns build sources into compressed Detour tile layers and wraps them in a NavMeshData. The
 * sources are first merged into one world-space triangle soup, whose area codes already have the
 * slope limit applied. A grid of tiles is then laid over the soup's bounds, and Recast voxelises,
 * filters, erodes and splits each tile into layers on its own. Finished layers are also kept in a
 * shared cache under a key made from the settings and the soup, so that a cache hit copies bytes
 * instead of voxelising again.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "engine/math/Bounds.h"
#include "engine/navigation/DetourInterop.h"
#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NavMeshLayerCache.h"
#include "engine/navigation/TileLayerCompressor.h"

namespace engine {

namespace {

// 16384 tiles; a double, because it is compared with a product that is not yet known to fit an
// int.
constexpr double kMaxTiles = 1 << 14;

struct HeightfieldFree {
    void operator()(rcHeightfield* field) const { rcFreeHeightField(field); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* field) const { rcFreeCompactHeightfield(field); }
};
struct LayerSetFree {
    void operator()(rcHeightfieldLayerSet* set) const { rcFreeHeightfieldLayerSet(set); }
};

// Every source as world triangles, each with its Recast area (0 where it only blocks).
struct TriangleSoup {
    // Flat x, y, z triples, the layout Recast reads, so the vertex count is a third of the size.
    std::vector<float> vertices;
    std::vector<int> indices;
    // Runs parallel to triangleBounds: entry t describes the triangle at indices 3t to 3t + 2.
    std::vector<unsigned char> areas;
    std::vector<Bounds> triangleBounds;
    Bounds bounds;
    bool anyWalkable = false;
};

// Picks a triangle's area code from its steepness. The y part of the unit normal is the cosine of
// the slope, so with a 45 degree limit a 60 degree roof gives 0.5, below 0.707, and only blocks.
unsigned char SurfaceArea(Vector3 a, Vector3 b, Vector3 c, int area, float minUpward) {
    if (area == NavMeshAreas::kNotWalkable) return RC_NULL_AREA;
    Vector3 normal = Vector3::Cross(b - a, c - a);
    // Zero for a triangle with no surface; the test below checks this before it divides.
    float length = normal.magnitude();
    // Either winding counts: geometry given in code need not follow a convention.
    if (length <= 0.0f || Mathf::Abs(normal.y) / length < minUpward) return RC_NULL_AREA;
    return detour::RecastArea(area);
}

TriangleSoup Gather(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildSource>& sources) {
    TriangleSoup soup;
    // The small allowance keeps a triangle exactly at the slope limit walkable despite rounding.
    const float minUpward = std::cos(settings.agentSlope * Mathf::Deg2Rad) - 1e-5f;
    std::vector<Vector3> points;
    std::vector<int> indices;
    bool first = true;
    for (const NavMeshBuildSource& source : sources) {
        if (!NavMeshAreas::IsValid(source.area)) {
            throw std::invalid_argument("build source area must be in 0-15");
        }
        points.clear();
        indices.clear();
        source.AppendTriangles(points, indices);
        // Read before this source's vertices go in, since its indices start at 0 and must be
        // shifted past the earlier sources.
        const int base = static_cast<int>(soup.vertices.size() / 3);
        for (Vector3 p : points) {
            // Must come before the point reaches the bounds, from which the whole tile grid is
            // laid out.
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
                throw std::invalid_argument("build source has a vertex that is not a finite number");
            }
            soup.vertices.insert(soup.vertices.end(), {p.x, p.y, p.z});
            // Starts the bounds at the first vertex; growing them from the default value could
            // draw in a place with no geometry.
            if (first) soup.bounds = Bounds(p, Vector3::zero());
            first = false;
            soup.bounds.Encapsulate(p);
        }
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            Vector3 a = points[static_cast<std::size_t>(indices[t])];
            Vector3 b = points[static_cast<std::size_t>(indices[t + 1])];
            Vector3 c = points[static_cast<std::size_t>(indices[t + 2])];
            unsigned char area = SurfaceArea(a, b, c, source.area, minUpward);
            soup.anyWalkable = soup.anyWalkable || area != RC_NULL_AREA;
            // Unwalkable triangles are stored too, because they still have to block the way when
            // voxelised.
            soup.areas.push_back(area);
            for (int k = 0; k < 3; ++k) soup.indices.push_back(base + indices[t + static_cast<std::size_t>(k)]);
            Bounds box(a, Vector3::zero());
            box.Encapsulate(b);
            box.Encapsulate(c);
            soup.triangleBounds.push_back(box);
        }
    }
    return soup;
}

// Voxelises one tile at a time. It keeps a reference to the soup, which must outlive it, and
// reuses its index and area lists from tile to tile.
class TileBuilder {
public:
    TileBuilder(const NavMeshBuildSettings& settings, const TriangleSoup& soup) : soup_(soup), context_(false) {
        config_.cs = settings.cellSize();
        config_.ch = settings.cellHeight();
        config_.walkableSlopeAngle = settings.agentSlope;
        config_.walkableHeight = settings.walkableHeightVoxels();
        config_.walkableClimb = settings.walkableClimbVoxels();
        config_.walkableRadius = settings.walkableRadiusVoxels();
        config_.tileSize = settings.tileSize;
        config_.borderSize = settings.borderVoxels();
        // The grid covers the tile and a border on each side, so that erosion near an edge sees
        // the walls of the neighbouring tile and both sides agree on the surface there.
        config_.width = config_.tileSize + config_.borderSize * 2;
        config_.height = config_.width;
        headroom_ = settings.agentHeight;
    }

    // Appends the layers of tile (x, z).
    void Build(int x, int z, std::vector<TileLayerBlob>& layers) {
        // With the default settings a tile is 48 * 0.1667 = 8 units wide and its border 1 unit, so
        // tile 1 voxelises x from 7 to 17, measured from the low corner of the bounds.
        const float tileWorld = static_cast<float>(config_.tileSize) * config_.cs;
        const float border = static_cast<float>(config_.borderSize) * config_.cs;
        const Vector3 origin = soup_.bounds.min();
        Vector3 lo(origin.x + static_cast<float>(x) * tileWorld - border, origin.y,
                   origin.z + static_cast<float>(z) * tileWorld - border);
        Vector3 hi(lo.x + tileWorld + border * 2.0f, soup_.bounds.max().y + headroom_,
                   lo.z + tileWorld + border * 2.0f);

        std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
        if (!solid || !rcCreateHeightfield(&context_, *solid, config_.width, config_.height, detour::Float3(lo),
                                           detour::Float3(hi), config_.cs, config_.ch)) {
            throw std::runtime_error("navigation heightfield could not be made");
        }
        // A tile that no triangle touches adds no layers.
        if (!Rasterize(lo, hi, *solid)) return;
        // The order matters: this filter makes low obstacles such as kerbs walkable again, which
        // would undo the ledge filter if it ran after it.
        rcFilterLowHangingWalkableObstacles(&context_, config_.walkableClimb, *solid);
        rcFilterLedgeSpans(&context_, config_.walkableHeight, config_.walkableClimb, *solid);
        // Drops surface with too little clearance above it for the agent's height.
        rcFilterWalkableLowHeightSpans(&context_, config_.walkableHeight, *solid);

        std::unique_ptr<rcCompactHeightfield, CompactFree> compact(rcAllocCompactHeightfield());
        // Erosion needs the compact field. It takes the agent's radius off the walkable edges, so
        // that a path can treat the agent as a point.
        if (!compact ||
            !rcBuildCompactHeightfield(&context_, config_.walkableHeight, config_.walkableClimb, *solid, *compact) ||
            !rcErodeWalkableArea(&context_, config_.walkableRadius, *compact)) {
            throw std::runtime_error("navigation heightfield could not be compacted");
        }
        std::unique_ptr<rcHeightfieldLayerSet, LayerSetFree> set(rcAllocHeightfieldLayerSet());
        if (!set || !rcBuildHeightfieldLayers(&context_, *compact, config_.borderSize, config_.walkableHeight, *set)) {
            throw std::runtime_error("navigation tile layers could not be made");
        }
        // Floors that lie above one another in the same tile come out as separate layers, told
        // apart by their index.
        for (int i = 0; i < set->nlayers; ++i) layers.push_back(Compress(x, z, i, set->layers[i]));
    }

private:
    bool Rasterize(Vector3 lo, Vector3 hi, rcHeightfield& solid) {
        Bounds tile;
        // The height range is that of the whole soup, so triangles are in effect picked by x and z
        // alone.
        tile.SetMinMax(Vector3(lo.x, soup_.bounds.min().y, lo.z), Vector3(hi.x, soup_.bounds.max().y, hi.z));
        indices_.clear();
        areas_.clear();
        for (std::size_t t = 0; t < soup_.areas.size(); ++t) {
            // Since borders overlap, one triangle can be voxelised for several tiles.
            if (!soup_.triangleBounds[t].Intersects(tile)) continue;
            indices_.insert(indices_.end(), soup_.indices.begin() + static_cast<std::ptrdiff_t>(t * 3),
                            soup_.indices.begin() + static_cast<std::ptrdiff_t>(t * 3 + 3));
            areas_.push_back(soup_.areas[t]);
        }
        if (areas_.empty()) return false;
        // The full vertex list is passed for each tile, because the picked indices still refer to
        // the whole soup.
        const int vertexCount = static_cast<int>(soup_.vertices.size() / 3);
        // The climb serves as the merge threshold: where spans in a column join and their tops lie
        // within it, the higher area code wins.
        if (!rcRasterizeTriangles(&context_, soup_.vertices.data(), vertexCount, indices_.data(), areas_.data(),
                                  static_cast<int>(areas_.size()), solid, config_.walkableClimb)) {
            throw std::runtime_error("navigation geometry could not be voxelised");
        }
        return true;
    }

    TileLayerBlob Compress(int x, int z, int index, const rcHeightfieldLayer& layer) {
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = x;
        // Detour's tile y runs along the world's z axis.
        header.ty = z;
        header.tlayer = index;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // Width and height fit in a byte because Validate limits the tile and its borders to 255
        // voxels.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&compressor_, &header, layer.heights, layer.areas, layer.cons, &data, &size))) {
            throw std::runtime_error("a navigation tile layer could not be stored");
        }
        TileLayerBlob blob;
        // Detour allocated this buffer; from here on the blob owns it.
        blob.data.reset(data);
        blob.size = size;
        return blob;
    }

    const TriangleSoup& soup_;
    rcContext context_;
    rcConfig config_{};
    float headroom_ = 0.0f;
    TileLayerCompressor compressor_;
    std::vector<int> indices_;
    std::vector<unsigned char> areas_;
};

// Gathers what the tiles depend on. Radius and climb go in as voxel counts, the form in which the
// tile builder uses them, and the border follows from the radius count.
NavMeshLayerCache::Input CacheKey(const NavMeshBuildSettings& settings, const TriangleSoup& soup) {
    return {{settings.cellSize(), settings.cellHeight(), settings.agentSlope, settings.agentHeight,
             static_cast<float>(settings.walkableHeightVoxels()), static_cast<float>(settings.walkableClimbVoxels()),
             static_cast<float>(settings.walkableRadiusVoxels()), static_cast<float>(settings.tileSize)},
            soup.vertices, soup.indices, soup.areas};
}

// Copies the bytes out of the blobs, so the cache entry does not depend on buffers that are later
// handed to the NavMeshData.
NavMeshLayerCache::Built Stored(int tilesX, int tilesZ, const std::vector<TileLayerBlob>& layers) {
    NavMeshLayerCache::Built built{tilesX, tilesZ, {}};
    for (const TileLayerBlob& layer : layers) built.layers.emplace_back(layer.data.get(), layer.data.get() + layer.size);
    return built;
}

// Detour frees the layers it is given, so each copy is allocated its way.
std::vector<TileLayerBlob> Copy(const NavMeshLayerCache::Built& built) {
    std::vector<TileLayerBlob> layers;
    for (const std::vector<unsigned char>& bytes : built.layers) {
        TileLayerBlob blob;
        blob.data.reset(static_cast<unsigned char*>(dtAlloc(static_cast<int>(bytes.size()), DT_ALLOC_PERM)));
        if (!blob.data) throw std::runtime_error("a navigation tile layer could not be stored");
        std::memcpy(blob.data.get(), bytes.data(), bytes.size());
        blob.size = static_cast<int>(bytes.size());
        layers.push_back(std::move(blob));
    }
    return layers;
}

}  // namespace

// Returns null when the sources leave nothing to walk on, and throws for bad settings, bad
// geometry or a failed Recast step.
std::shared_ptr<NavMeshData> BuildNavMeshData(const NavMeshBuildSettings& settings,
                                              const std::vector<NavMeshBuildSource>& sources) {
    settings.Validate();
    TriangleSoup soup = Gather(settings, sources);
    // Also ends a build without sources, whose bounds were never set.
    if (!soup.anyWalkable) return nullptr;
    const float tileWorld = static_cast<float>(settings.tileSize) * settings.cellSize();
    const Vector3 size = soup.bounds.size();
    // Rounds up to whole tiles, at least one even for flat geometry: 20 units at 8 per tile give
    // 2.5, so 3 tiles.
    const double spanX = std::max(1.0, std::ceil(static_cast<double>(size.x) / tileWorld));
    const double spanZ = std::max(1.0, std::ceil(static_cast<double>(size.z) / tileWorld));
    // Tested while still in doubles, so that a huge span is refused before the casts to int could
    // overflow.
    if (spanX * spanZ > kMaxTiles) {
        throw std::invalid_argument("the navigation geometry spans too many tiles: raise tileSize or voxelSize");
    }
    const int tilesX = static_cast<int>(spanX);
    const int tilesZ = static_cast<int>(spanZ);
    NavMeshLayerCache& cache = NavMeshLayerCache::Shared();
    const NavMeshLayerCache::Input key = CacheKey(settings, soup);
    if (const NavMeshLayerCache::Built* built = cache.Find(key)) {
        // Uses the caller's own settings and copied layers; the cached bytes stay as they are for
        // the next hit.
        return std::make_shared<NavMeshData>(settings, soup.bounds, built->tilesX, built->tilesZ, Copy(*built));
    }
    TileBuilder builder(settings, soup);
    std::vector<TileLayerBlob> layers;
    for (int z = 0; z < tilesZ; ++z) {
        for (int x = 0; x < tilesX; ++x) builder.Build(x, z, layers);
    }
    // Triangles that passed the slope test can still be lost to erosion or low clearance. This
    // result is not cached, so the same input is voxelised again next time.
    if (layers.empty()) return nullptr;
    // Must come before the return, which moves the layers away.
    cache.Keep(key, Stored(tilesX, tilesZ, layers));
    return std::make_shared<NavMeshData>(settings, soup.bounds, tilesX, tilesZ, std::move(layers));
}

}  // namespace engine
