/*
 * Bakes one navigation mesh from physics colliders and checks which of them count as ground or as
 * obstacles. A small helper puts each collider on an object of its own; the test places them all,
 * bakes once through BuildSurface, then probes points and a path. The probes read the finished
 * mesh, so every collider has to be in place before that call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/navigation/NavigationFixture.h"

namespace {

using engine::NavMesh;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using engine::Vector3;

class NavMeshColliderTest : public gloam::testing::NavigationFixture {
protected:
    template <class C>
    C& Solid(std::string name, Vector3 position) {
        engine::GameObject& object = Create(std::move(name));
        object.transform().SetPosition(position);
        return object.AddComponent<C>();
    }
};

TEST_F(NavMeshColliderTest, SolidStillCollidersAreWalkableGeometry) {
    // A box 1 high centred at y = -0.5 has its top at y = 0, the height the probes use.
    Solid<engine::BoxCollider>("Ground", Vector3(0, -0.5f, 0)).SetSize(Vector3(30, 1, 30));
    Solid<engine::SphereCollider>("Boulder", Vector3(-8, 0, 0)).SetRadius(2.0f);
    auto& log = Solid<engine::CapsuleCollider>("Log", Vector3(0, 0, 8));
    log.SetDirection(0);
    log.SetRadius(0.5f);
    log.SetHeight(12.0f);
    // None of these makes ground or blocks it.
    Solid<engine::BoxCollider>("Trigger", Vector3(8, 1, 0)).SetIsTrigger(true);
    Solid<engine::BoxCollider>("Off", Vector3(8, 1, 6)).SetEnabled(false);
    Solid<engine::CharacterController>("Walker", Vector3(8, 1, -6));
    engine::GameObject& crate = Create("Crate");
    crate.transform().SetPosition(Vector3(0, 0.5f, -8));
    // The body is what sets the crate apart from the ground box: a thing that can move leaves no
    // mark, so the floor under it stays walkable.
    crate.AddComponent<engine::Rigidbody>();
    crate.AddComponent<engine::BoxCollider>().SetSize(Vector3(3, 3, 3));
    BuildSurface();

    EXPECT_TRUE(OnMesh(Vector3(0, 0, 0)));
    EXPECT_FALSE(OnMesh(Vector3(-8, 0, 0)));
    EXPECT_FALSE(OnMesh(Vector3(0, 0, 8)));
    for (Vector3 clear : {Vector3(8, 0, 0), Vector3(8, 0, 6), Vector3(8, 0, -6), Vector3(0, 0, -8)}) {
        EXPECT_TRUE(OnMesh(clear)) << clear.x << ", " << clear.z;
    }
    // The lying capsule is a low wall: the way across goes round its end.
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath(Vector3(0, 0, 6), Vector3(0, 0, 10), NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    // Two corners would be a straight line through the log.
    EXPECT_GT(path.corners().size(), 2u);
}

}  // namespace
