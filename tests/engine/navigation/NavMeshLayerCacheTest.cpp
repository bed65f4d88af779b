/*
 * Checks that baked mesh layers survive on disk and are handed back only for the exact input they
 * were made from. The first fixture uses separate cache objects over one temporary folder, so a
 * new object plays the part of the next run. The second goes through the shared cache and real
 * surface builds, clearing its memory to force a read from the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/navigation/NavMeshLayerCache.h"
#include "tests/engine/navigation/NavigationFixture.h"
#include "tests/support/TempDirectory.h"

namespace gloam::testing {
namespace {

using engine::NavMeshLayerCache;

// One right triangle with legs of 4; inputs of different height differ in their vertices alone.
NavMeshLayerCache::Input Geometry(float height) {
    return {{0.16f, 0.08f, 45.0f, 2.0f}, {0, height, 0, 4, height, 0, 0, height, 4}, {0, 1, 2}, {63}};
}

// Two tiles with blobs of unequal length, 4 and 3 bytes, so lengths mixed up between tiles would
// show.
NavMeshLayerCache::Built Layers(unsigned char fill) { return {2, 1, {{fill, 1, 2, 3}, {fill, 4, 5}}}; }

// On null the assertion leaves this helper before the pointer is used; the calling test still goes
// on.
void ExpectSame(const NavMeshLayerCache::Built* found, const NavMeshLayerCache::Built& expected) {
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->tilesX, expected.tilesX);
    EXPECT_EQ(found->tilesZ, expected.tilesZ);
    EXPECT_EQ(found->layers, expected.layers);
}

class NavMeshLayerCacheTest : public ::testing::Test {
protected:
    // A new cache starts with nothing in memory, so whatever it finds must have come from the
    // folder.
    NavMeshLayerCache Fresh() const {
        NavMeshLayerCache cache;
        cache.SetDirectory(folder.path() / "navmesh");
        return cache;
    }
    std::filesystem::path FileOf(const NavMeshLayerCache::Input& input) const {
        return folder.path() / "navmesh" / NavMeshLayerCache::FileName(input);
    }

    TempDirectory folder;
};

TEST_F(NavMeshLayerCacheTest, LayersKeptByOneRunAreFoundByTheNextForTheSameGeometryOnly) {
    Fresh().Keep(Geometry(0), Layers(7));
    NavMeshLayerCache next = Fresh();
    ExpectSame(next.Find(Geometry(0)), Layers(7));
    EXPECT_EQ(next.Find(Geometry(1)), nullptr);

    // With no directory set, layers are kept in memory and no file is written.
    NavMeshLayerCache memoryOnly;
    memoryOnly.Keep(Geometry(2), Layers(9));
    ExpectSame(memoryOnly.Find(Geometry(2)), Layers(9));
    EXPECT_FALSE(std::filesystem::exists(FileOf(Geometry(2))));
}

TEST_F(NavMeshLayerCacheTest, AStaleDamagedOrForeignFileIsNeverTakenAndIsWrittenAnew) {
    Fresh().Keep(Geometry(0), Layers(7));
    std::ifstream written(FileOf(Geometry(0)), std::ios::binary);
    std::vector<char> good((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(good.empty());
    auto flipped = good;
    // XOR with a non-zero value always changes the byte, whatever it was.
    flipped[flipped.size() / 2] ^= 0x5a;
    // In the last case the bytes are intact but belong to another input, so neither the file name
    // nor an integrity check is enough: the stored input has to be compared too.
    const struct {
        const char* name;
        std::vector<char> bytes;
        NavMeshLayerCache::Input askedFor;
    } cases[] = {
        {"a byte changed", flipped, Geometry(0)},
        {"cut short", std::vector<char>(good.begin(), good.begin() + static_cast<long>(good.size() / 3)), Geometry(0)},
        {"empty", {}, Geometry(0)},
        {"another geometry's file under this name", good, Geometry(3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // Find reads them.
        std::ofstream(FileOf(c.askedFor), std::ios::binary | std::ios::trunc)
            .write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        NavMeshLayerCache cache = Fresh();
        EXPECT_EQ(cache.Find(c.askedFor), nullptr);
        // Fill 8 differs from the original 7, so the old contents cannot pass for the rewritten
        // file.
        cache.Keep(c.askedFor, Layers(8));
        ExpectSame(Fresh().Find(c.askedFor), Layers(8));
    }
}

class NavMeshFileCacheTest : public NavigationFixture {
protected:
    // The shared cache outlives the test, so it must let go of the folder here; the folder member
    // is destroyed after this body has run.
    ~NavMeshFileCacheTest() override {
        NavMeshLayerCache::Shared().SetDirectory({});
        NavMeshLayerCache::Shared().ClearMemory();
    }
    TempDirectory folder;
};

TEST_F(NavMeshFileCacheTest, AMeshBuiltFromItsCacheFileWalksAsTheVoxelisedOne) {
    NavMeshLayerCache::Shared().SetDirectory(folder.path());
    NavMeshLayerCache::Shared().ClearMemory();
    Floor(Vector3(0, 0, 0), 20, 20);
    Wall(Vector3(0, 0, 0), Vector3(1, 2, 12));
    engine::NavMeshSurface& built = BuildSurface();
    engine::NavMeshPath before;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), engine::NavMesh::AllAreas, before));
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 1);

    // Emptying the memory leaves the file as the only store, and destroying the first surface
    // makes sure the second path runs on the new mesh.
    NavMeshLayerCache::Shared().ClearMemory();
    app().DestroyImmediately(built.gameObject());
    BuildSurface();
    engine::NavMeshPath after;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), engine::NavMesh::AllAreas, after));
    EXPECT_EQ(after.corners(), before.corners());
    EXPECT_GT(after.corners().size(), 2u) << "around the wall";
}

}  // namespace
}  // namespace gloam::testing
