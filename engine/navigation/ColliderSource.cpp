/*
 * Turns a collider's world shape into input for building a navigation mesh. Boxes pass through as
 * a transform and a size, and other kinds are approximated by triangles. Those are built as rings
 * of vertices stacked along the shape's axis, joined by bands and closed by a fan at each pole.
 */
#include "engine/navigation/ColliderSource.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

constexpr int kSides = 16;
constexpr int kRingsPerCap = 4;

// Rings from the bottom pole to the top one; a capsule repeats its equator at both ends of the segment.
NavMeshTriangles RoundMesh(const WorldShape& shape) {
    const Vector3 axis = shape.axis();
    const Vector3 across = shape.rotation * Vector3::right();
    const Vector3 depth = shape.rotation * Vector3::forward();
    NavMeshTriangles mesh;
    int rings = 0;
    // Latitude runs from -pi/2 to pi/2 on the sphere, and shift slides the ring along the axis to
    // its own end of the capsule.
    auto addRing = [&](float latitude, float shift) {
        const float rise = std::sin(latitude) * shape.radius + shift;
        const float spread = std::cos(latitude) * shape.radius;
        for (int side = 0; side < kSides; ++side) {
            const float longitude = 2.0f * Mathf::PI * static_cast<float>(side) / kSides;
            mesh.vertices.push_back(shape.center + axis * rise +
                                    (across * std::cos(longitude) + depth * std::sin(longitude)) * spread);
        }
        ++rings;
    };
    const float step = 0.5f * Mathf::PI / kRingsPerCap;
    // Starts at 1 because the pole is a single vertex added later; the last pass lands on the
    // equator.
    for (int i = 1; i <= kRingsPerCap; ++i)
        addRing(-0.5f * Mathf::PI + step * static_cast<float>(i), -shape.halfSegment);
    // A sphere has no segment, so a second equator would coincide with the first. It ends up with
    // 7 rings, a capsule with 8.
    if (shape.halfSegment > 0.0f) addRing(0.0f, shape.halfSegment);
    for (int i = 1; i < kRingsPerCap; ++i) addRing(step * static_cast<float>(i), shape.halfSegment);

    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int side = 0; side < kSides; ++side) {
            const int a = ring * kSides + side;
            // The modulo joins side 15 back to side 0.
            const int b = ring * kSides + (side + 1) % kSides;
            mesh.indices.insert(mesh.indices.end(), {a, b, b + kSides, a, b + kSides, a + kSides});
        }
    }
    // Poles come after the rings, so ring * kSides + side stays a valid vertex index.
    const int bottom = static_cast<int>(mesh.vertices.size());
    mesh.vertices.push_back(shape.center - axis * (shape.radius + shape.halfSegment));
    const int top = bottom + 1;
    mesh.vertices.push_back(shape.center + axis * (shape.radius + shape.halfSegment));
    const int last = (rings - 1) * kSides;
    for (int side = 0; side < kSides; ++side) {
        const int next = (side + 1) % kSides;
        // Both fans are wound the same way as the bands.
        mesh.indices.insert(mesh.indices.end(), {bottom, next, side, top, last + side, last + next});
    }
    return mesh;
}

}  // namespace

NavMeshBuildSource ColliderSource(const WorldShape& shape, int area) {
    NavMeshBuildSource source;
    source.area = area;
    if (shape.kind == ShapeKind::Box) {
        source.shape = NavMeshBuildSourceShape::Box;
        // Unit scale, since the full dimensions go into size.
        source.transform = Matrix4x4::TRS(shape.center, shape.rotation, Vector3::one());
        source.size = shape.halfExtents * 2.0f;
        return source;
    }
    source.shape = NavMeshBuildSourceShape::Mesh;
    source.mesh = std::make_shared<NavMeshTriangles>(RoundMesh(shape));
    return source;
}

}  // namespace engine
