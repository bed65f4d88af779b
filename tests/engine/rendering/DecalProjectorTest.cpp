/*
 * Checks where a decal comes to lie on the ground beneath its object, and which mesh it draws.
 * Slab builds box colliders to serve as ground and Decal places a projector above them. Placed
 * then sends points of the decal's mesh through its placement matrix, so the tests can compare
 * position, direction and size in world space.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/DecalProjector.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::DecalProjector;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class DecalProjectorTest : public gloam::testing::SceneFixture {
protected:
    engine::GameObject& Slab(Vector3 centre, Vector3 size, int layer = 0) {
        engine::GameObject& slab = Create("Slab");
        slab.SetLayer(layer);
        slab.transform().SetPosition(centre);
        // The box is centred on its object, so a slab 1 high at y = -0.5 has its top at y = 0.
        slab.AddComponent<engine::BoxCollider>().SetSize(size);
        return slab;
    }
    DecalProjector& Decal(Vector3 at) {
        engine::GameObject& object = Create("Decal");
        object.transform().SetPosition(at);
        auto& decal = object.AddComponent<DecalProjector>();
        // With no lift the decal lies exactly on the surface, so expected heights are those of the
        // ground itself.
        decal.lift = 0.0f;
        return decal;
    }
    // Where the mesh's point lands in the world.
    static Vector3 Placed(const DecalProjector& decal, Vector3 local) { return decal.Placement().MultiplyPoint3x4(local); }
};

TEST_F(DecalProjectorTest, TheDecalLiesOnTheGroundBelowItsObjectTurnedByItsYawAndSized) {
    Slab({0, -0.5f, 0}, {20, 1, 20});
    DecalProjector& decal = Decal({2, 1.5f, 3});
    decal.size = {2.0f, 4.0f};
    decal.transform().SetLocalScale({1.5f, 1, 1.5f});
    decal.transform().SetEulerAngles({0, 90, 0});
    StepFrames(1);
    ExpectNear(Placed(decal, Vector3::zero()), {2, 0, 3}, "the centre is on the ground under the object");
    // The mesh's +z runs along the object's forward (+x after a yaw of 90), its size times the scale.
    ExpectNear(Placed(decal, {0, 0, 0.5f}), {2 + 0.5f * 4 * 1.5f, 0, 3}, "along");
    // After a yaw of 90 the mesh's +x points along world -z: half the width of 2, times the scale
    // 1.5, is 1.5, so z is 3 - 1.5.
    ExpectNear(Placed(decal, {0.5f, 0, 0}), {2, 0, 3 - 0.5f * 2 * 1.5f}, "across");

    // No frame is stepped after this change, so the placement has to be worked out from the
    // current fields at each call.
    decal.lift = 0.05f;
    ExpectNear(Placed(decal, Vector3::zero()), {2, 0.05f, 3}, "lifted off the ground");
}

TEST_F(DecalProjectorTest, GroundIsSoughtOnItsLayersWithinTheDepthAndTriggersAndOtherLayersAreLookedThrough) {
    Slab({0, -0.5f, 0}, {20, 1, 20});
    DecalProjector& decal = Decal({0, 1, 0});
    // The crate's top is at 0.5 + 0.1 = 0.6, between the decal's object and the slab. The trigger
    // sphere below reaches from 0.5 to 1.1, so the search for ground even starts inside it.
    engine::GameObject& crate = Slab({0, 0.5f, 0}, {1, 0.2f, 1}, 8);
    auto& trigger = Create("Trigger").AddComponent<engine::SphereCollider>();
    trigger.transform().SetPosition({0, 0.8f, 0});
    trigger.SetRadius(0.3f);
    trigger.SetIsTrigger(true);
    StepFrames(1);
    EXPECT_NEAR(Placed(decal, Vector3::zero()).y, 0.0f, 1e-3f) << "a crate on layer 8 and a trigger are not ground";

    // The mask now holds layer 8 alone, so the crate counts as ground and the slab on layer 0 does
    // not.
    decal.groundLayers = 1 << 8;
    EXPECT_NEAR(Placed(decal, Vector3::zero()).y, 0.6f, 1e-3f) << "on the crate's top once its layer is ground";

    crate.SetLayer(0);
    decal.groundLayers = 1;
    // This is well clear of the crate, which is 1 wide around the origin. The slab's top is 4
    // below, beyond the default depth but within the 5 set next.
    decal.transform().SetPosition({5, 4, 5});
    ExpectNear(Placed(decal, Vector3::zero()), {5, 4, 5}, "no ground within the depth: at the object's own height");
    decal.projectionDepth = 5.0f;
    ExpectNear(Placed(decal, Vector3::zero()), {5, 0, 5}, "a deeper projection finds it");
}

TEST_F(DecalProjectorTest, OnASlopeTheDecalTiltsWithTheGround) {
    const engine::Quaternion tilt = engine::Quaternion::Euler(0, 0, 30);
    // Its top face passes through the origin.
    engine::GameObject& ramp = Slab(tilt * Vector3(0, -0.5f, 0), {20, 1, 20});
    // The slab turns about its centre, which was placed half a thickness below the origin along
    // the tilted up direction.
    ramp.transform().SetRotation(tilt);
    DecalProjector& decal = Decal({0, 0.5f, 0});
    StepFrames(1);
    const Vector3 centre = Placed(decal, Vector3::zero());
    // Subtracting the placed centre removes the translation and leaves only the direction; it is
    // normalized below because its length is not what is being tested.
    const Vector3 up = Placed(decal, Vector3::up()) - centre;
    const Vector3 normal = tilt * Vector3::up();
    ExpectNear(up.normalized(), normal, "the mesh's up is the ground's normal");
    EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
}

TEST_F(DecalProjectorTest, TheDecalDrawsItsMeshFilterOrAUnitSquare) {
    // There is no ground in this scene, as only the choice of mesh is asked for.
    DecalProjector& decal = Decal(Vector3::zero());
    std::shared_ptr<const engine::Mesh> square = decal.ShownMesh();
    ASSERT_NE(square, nullptr);
    EXPECT_NEAR(square->bounds().size().x, 1.0f, 1e-5f);
    EXPECT_NEAR(square->bounds().size().y, 0.0f, 1e-5f) << "flat";
    EXPECT_NEAR(square->bounds().size().z, 1.0f, 1e-5f);
    auto ring = engine::Mesh::Primitive(engine::PrimitiveType::Sphere);
    decal.gameObject().AddComponent<engine::MeshFilter>().sharedMesh = ring;
    // Shared pointers compare by address, so the decal must hand out the filter's own mesh and not
    // a copy.
    EXPECT_EQ(decal.ShownMesh(), ring);
}

}  // namespace
