/*
 * Checks small scene effects by building their objects in code, stepping simulated time and
 * reading back the texture offsets, transforms, weights and meshes that result. A shared fixture
 * puts the event manager and the batch updater in the scene first; derived fixtures add a one-shot
 * animator, a head tracker or a debug build on top. Many expected values are worked out from a
 * component's settings and the time stepped, so the two have to be changed together. Some tests
 * also set the global time scale or seed the global random sequence, which are not part of the
 * objects they create.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/animation/LookAtRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "engine/ui/RawImage.h"
#include "game/effects/Billboard.h"
#include "game/effects/BuoyancyBob.h"
#include "game/effects/HeadTracking.h"
#include "game/effects/KeepRotation.h"
#include "game/effects/MeshCombiner.h"
#include "game/effects/RawImageUVAnimator.h"
#include "game/effects/UVAnimator.h"
#include "game/effects/UVOneShotAnimator.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/BatchUpdater.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/SimulatedDevices.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using gloam::testing::SceneFixture;

// Both the animators' textureName and the Offset helper use this one name, so a test reads back
// the same texture slot that it told the animator to move.
constexpr const char* kWater = "_MainTex";

// The base order matters: SceneFixture is constructed first, so app() is ready when it is passed
// to SimulatedDevices.
class GenericAnimatorsTest : public SceneFixture, protected gloam::testing::SimulatedDevices {
protected:
    // Static because it runs while the base class arguments are being worked out, before there is
    // a fixture object to call a member on.
    static engine::ApplicationOptions WithDebugBuild(bool debug) {
        engine::ApplicationOptions options = Options(1234);
        options.debugBuild = debug;
        return options;
    }

    // The two managers are created here, so they are in the scene before a derived fixture or a
    // test body adds the components under test.
    explicit GenericAnimatorsTest(bool debugBuild = false)
        : SceneFixture(WithDebugBuild(debugBuild)), SimulatedDevices(app()) {
        Create("Events").AddComponent<gloam::EventManager>();
        Create("Batches").AddComponent<gloam::BatchUpdater>();
    }

    // Each call makes a new material, so two surfaces in one scene do not start out sharing an
    // offset.
    engine::MeshRenderer& Surface(const char* name) {
        auto& renderer = Create(name).AddComponent<engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<engine::Material>("Water"));
        return renderer;
    }

    static Vector2 Offset(engine::MeshRenderer& renderer) { return renderer.material()->GetTextureOffset(kWater); }
};

// The debug flag goes into the application options at construction and a test body runs too late
// to set it, hence a fixture class of its own with a default constructor, as TEST_F needs.
class DebugBuildTest : public GenericAnimatorsTest {
protected:
    DebugBuildTest() : GenericAnimatorsTest(true) {}
};

TEST_F(GenericAnimatorsTest, ScrollersMoveTheirOffsetsOnScaledTimeWithoutWrapping) {
    engine::MeshRenderer& surface = Surface("Lava");
    auto& scroll = surface.gameObject().AddComponent<gloam::UVAnimator>();
    scroll.textureName = kWater;
    scroll.speed = {0.5f, -2.0f};
    scroll.rend = &surface;
    auto& image = Create("Backdrop").AddComponent<engine::RawImage>();
    image.SetUVRect({0.25f, 0, 2, 3});
    auto& raw = image.gameObject().AddComponent<gloam::RawImageUVAnimator>();
    raw.rawImage = &image;
    raw.uvSpeed = {1, 0.5f};
    raw.Awake();  // as a file would fill the image before its creation step

    // Offsets are speed times time: 0.5 * 3 = 1.5 and -2 * 3 = -6, where wrapping would bring both
    // into the range 0 to 1. The image starts from its own rectangle, so x becomes 0.25 + 1 * 3 =
    // 3.25 while the width stays 2.
    StepSeconds(3.0f);
    EXPECT_NEAR(Offset(surface).x, 1.5f, 1e-3f);
    EXPECT_NEAR(Offset(surface).y, -6.0f, 1e-3f) << "no wrapping";
    EXPECT_NEAR(image.uvRect().x, 3.25f, 1e-3f);
    EXPECT_EQ(image.uvRect().width, 2.0f);
    engine::Time::SetTimeScale(0.0f);
    StepSeconds(1.0f);
    EXPECT_NEAR(Offset(surface).x, 1.5f, 1e-3f) << "held by the pause";
    // Restart is checked on the animator's own field straight after the call, with no frame
    // stepped in between that could write to the material.
    scroll.Restart();
    EXPECT_EQ(scroll.currentUV, Vector2());
}

// Holds a one-shot that slides the offset from 0 to 1 along x in half a second; tests change the
// delay, duration or toggling before they call Play.
class OneShotTest : public GenericAnimatorsTest {
protected:
    OneShotTest() {
        renderer = &Surface("Gust");
        shot = &renderer->gameObject().AddComponent<gloam::UVOneShotAnimator>();
        shot->textureName = kWater;
        shot->rend = renderer;
        shot->from = {0, 0};
        shot->to = {1, 0};
        shot->duration = 0.5f;
        // Switched off last, so that a later activeSelf() of true can be put down to the run and
        // not to the way the object was built.
        renderer->gameObject().SetActive(false);
    }

    engine::MeshRenderer* renderer;
    gloam::UVOneShotAnimator* shot;
};

TEST_F(OneShotTest, APlayShowsTheObjectForOneRunFromStartToEnd) {
    // The run spans 0.25 s to 0.75 s. The checks fall at 0.2 s, still in the delay; at 0.5 s,
    // about halfway; and at 1.0 s, after the end. The middle check takes a wide band, 0.2 to 0.8,
    // so it does not hang on the exact frame in which the run begins.
    shot->delay = 0.25f;
    shot->Play();
    EXPECT_EQ(Offset(*renderer), Vector2(0, 0));
    StepSeconds(0.2f);
    EXPECT_FALSE(renderer->gameObject().activeSelf()) << "still waiting for its delay";
    StepSeconds(0.3f);
    EXPECT_TRUE(renderer->gameObject().activeSelf());
    float halfway = Offset(*renderer).x;
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    StepSeconds(0.5f);
    EXPECT_EQ(Offset(*renderer), Vector2(1, 0));
    EXPECT_FALSE(renderer->gameObject().activeSelf()) << "inactive again after the run";
}

TEST_F(OneShotTest, ARunOfNoLengthShowsTheStartForAFrameAndTwoRunsGoSideBySide) {
    // With toggleActive off nothing switches the object on, and the fixture left it inactive, so
    // these runs are expected to advance on an inactive object. A zero duration must also not
    // divide by zero: the offset is `from` right after Play and `to` one frame later.
    shot->duration = 0.0f;
    shot->toggleActive = false;
    shot->Play();
    EXPECT_EQ(Offset(*renderer), Vector2(0, 0));
    StepFrames(1);
    EXPECT_EQ(Offset(*renderer), Vector2(1, 0));

    // The first run spans 0 to 0.5 s and the second 0.25 s to 0.75 s. The checks come at 0.75 s,
    // with a small tolerance, and at 1.25 s, when both runs are well past their end and the offset
    // must equal `to` exactly.
    shot->duration = 0.5f;
    shot->Play();
    StepSeconds(0.25f);
    shot->Play();  // restarts the offset at `from`; the first run writes it again on its next frame
    StepSeconds(0.5f);
    EXPECT_NEAR(Offset(*renderer).x, 1.0f, 1e-4f) << "the first run ended on `to`";
    StepSeconds(0.5f);
    EXPECT_EQ(Offset(*renderer), Vector2(1, 0));
}

TEST_F(OneShotTest, KeysNeverPlayItInAShippedBuild) {
    // The object is made active and toggling is turned off, so an inactive object cannot be the
    // reason that a key does nothing.
    renderer->gameObject().SetActive(true);
    shot->toggleActive = false;
    // Each key is down for one frame and up for the next, so the second press is separate from the
    // first.
    for (const char* key : {"w", "f2"}) {
        keyboard.Press(key);
        StepFrames(1);
        keyboard.Release(key);
        StepFrames(1);
    }
    EXPECT_EQ(Offset(*renderer), Vector2(0, 0));
}

TEST_F(DebugBuildTest, F2PlaysTheOneShotOfAnActiveObjectInADebugBuildAndWDoesNot) {
    engine::MeshRenderer& surface = Surface("Gust");
    auto& shot = surface.gameObject().AddComponent<gloam::UVOneShotAnimator>();
    shot.textureName = kWater;
    shot.rend = &surface;
    shot.to = {0, 1};
    shot.duration = 0.1f;
    shot.toggleActive = false;
    // W is never released, so it is still held when the debug key goes down. Each wait of 0.5 s is
    // far longer than the 0.1 s run, so a run started by either key would have finished on `to` by
    // its check.
    keyboard.Press("w");
    StepSeconds(0.5f);
    EXPECT_EQ(Offset(surface), Vector2(0, 0)) << "W is the hero's move key";
    keyboard.Press(gloam::UVOneShotAnimator::kDebugPlayKey);
    StepSeconds(0.5f);
    EXPECT_EQ(Offset(surface), Vector2(0, 1));
}

TEST_F(GenericAnimatorsTest, BillboardsFaceTheCameraWayAndKeptRotationsStayLevel) {
    engine::GameObject& camera = Create("Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>();
    camera.transform().SetRotation(Quaternion::Euler(50, 30, 0));
    engine::GameObject& parent = Create("Orb");
    // The parent is turned and unevenly scaled before the children join it, and they join without
    // keeping their world pose. Left alone, both children would therefore show the parent's tilt
    // and stretch.
    parent.transform().SetLocalScale({2, 4, 2});
    parent.transform().SetRotation(Quaternion::Euler(0, 120, 10));
    engine::GameObject& icon = Create("Icon");
    icon.transform().SetParent(parent.transform(), false);
    icon.AddComponent<gloam::Billboard>().preserveScale = true;
    engine::GameObject& bar = Create("Bar");
    bar.transform().SetParent(parent.transform(), false);
    bar.AddComponent<gloam::KeepRotation>();

    // Two frames show that the scale is not divided again on each update: 1 / (2, 4, 2) gives
    // (0.5, 0.25, 0.5), and a second division would give (0.25, 0.0625, 0.25).
    StepFrames(2);
    EXPECT_LT(Quaternion::Angle(icon.transform().rotation(), camera.transform().rotation()), 0.05f);
    EXPECT_EQ(icon.transform().localScale(), Vector3(0.5f, 0.25f, 0.5f)) << "divided once";
    EXPECT_LT(Quaternion::Angle(bar.transform().rotation(), Quaternion::identity()), 0.05f);
}

TEST_F(GenericAnimatorsTest, BobsFloatAroundTheirRestAtTheirOwnPaceWithoutTheGamesRandomness) {
    // The first value after seeding is noted, then the same seed is set again. If creating a bob
    // drew from this sequence, the next value read below would be a later one and would differ.
    engine::Random::InitState(77);
    float expected = engine::Random::value();
    engine::Random::InitState(77);

    std::vector<gloam::BuoyancyBob*> bobs;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& object = Create("Coin");
        object.transform().SetLocalPosition({static_cast<float>(i), 1, 0});
        bobs.push_back(&object.AddComponent<gloam::BuoyancyBob>());
    }
    bobs[2]->useUnscaledTime = true;
    EXPECT_EQ(engine::Random::value(), expected) << "the game's sequence is untouched";
    for (gloam::BuoyancyBob* bob : bobs) {
        EXPECT_GE(bob->randomFrequency(), 0.3f);
        EXPECT_LE(bob->randomFrequency(), 3.0f);
    }
    EXPECT_NE(bobs[0]->randomFrequency(), bobs[1]->randomFrequency());

    // At a sine of 0.5 a bob would be at height 1.05 and tilted by 2 degrees about x and z. The
    // same formula serves the unscaled bob because the time scale is still 1 here and no pause has
    // come between the two clocks.
    StepSeconds(1.0f);
    for (gloam::BuoyancyBob* bob : bobs) {
        float s = std::sin(engine::Time::time() * bob->randomFrequency());
        EXPECT_NEAR(bob->transform().localPosition().y, 1.0f + 0.1f * s, 1e-4f);
        EXPECT_NEAR(Quaternion::Angle(bob->transform().localRotation(), Quaternion::Euler(4 * s, 0, 4 * s)), 0, 0.01f);
    }
    engine::Time::SetTimeScale(0.0f);
    Vector3 paused = bobs[0]->transform().localPosition();
    Vector3 unscaled = bobs[2]->transform().localPosition();
    // StepSeconds goes on advancing unscaled time at a time scale of zero, which is what lets the
    // third bob move while the first one holds still.
    StepSeconds(0.5f);
    EXPECT_EQ(bobs[0]->transform().localPosition(), paused);
    EXPECT_NE(bobs[2]->transform().localPosition(), unscaled) << "bobs on while paused";
}

// The empty override leaves the enemy without states of its own, so the head tests see the
// tracker's work and not an enemy's behaviour.
class Enemy final : public gloam::EnemyCharacter {
protected:
    void SetupStateMachine() override {}
};

// The tracker moves `point` and the rig aims at it, so tests read the tracker's choice from the
// point's position and its fading from the rig's weight.
class HeadTrackingTest : public GenericAnimatorsTest {
protected:
    HeadTrackingTest() {
        enemy = &Create("Mask").AddComponent<Enemy>();
        rig = &enemy->gameObject().AddComponent<engine::LookAtRig>();
        rig->SetWeight(0.0f);
        engine::GameObject& head = Create("Head");
        // The head is parented before the tracker is added. No line here hands the tracker its
        // enemy or its rig, so the hierarchy is the link between them.
        head.transform().SetParent(enemy->transform(), false);
        tracking = &head.AddComponent<gloam::HeadTracking>();
        point = &Create("LookAt").transform();
        tracking->trackingPoint = point;
        tracking->trackingRadius = 5.0f;
        tracking->trackingMaxAngle = 45.0f;
        tracking->retargetingSpeed = 60.0f;  // the whole way in one frame
        rig->target = point;
    }

    // The hero is placed before PlayerCharacter is added, so it never counts as a hero at the
    // origin. The order of the calls is the order in which heroes are listed.
    gloam::PlayerCharacter& Hero(Vector3 at) {
        engine::GameObject& object = Create("Hero");
        object.transform().SetPosition(at);
        return object.AddComponent<gloam::PlayerCharacter>();
    }

    Enemy* enemy;
    engine::LookAtRig* rig;
    gloam::HeadTracking* tracking;
    engine::Transform* point;
};

TEST_F(HeadTrackingTest, TheFirstListedHeroInReachAndInFrontIsTrackedAndTheEdgesAreNot) {
    // The first hero is at distance 5, which the radius of 5 leaves out. The second is just within
    // 5, but its shortened z puts it slightly over 45 degrees. The third is about 4.6 away at
    // about 40.6 degrees, so it is taken, and the one at distance 1 loses because it is listed
    // later.
    Hero({0, 0, 5});                                           // exactly at the radius
    Hero({5 * std::sin(0.785398163f), 0, 5 * std::cos(0.785398163f) - 1e-3f});  // about at the angle
    Hero({-3, 0, 3.5f});                                       // in reach, listed before the nearer one
    Hero({0, 0, 1});
    StepFrames(2);
    EXPECT_EQ(point->position(), Vector3(-3, 0, 3.5f));
    StepSeconds(1.0f);
    EXPECT_GT(rig->weight(), 0.85f) << "the weight eases in";
}

TEST_F(HeadTrackingTest, WithNoHeroTheRigLooksAheadAndFadesAndItsEnemysDeathStopsIt) {
    // Distance 3 is within the radius, so it is the angle of 180 degrees that rules this hero out.
    // The point then goes to its resting place 2 ahead of the head.
    Hero({0, 0, -3});  // behind
    StepFrames(2);
    EXPECT_EQ(point->position(), Vector3(0, 0, 2));
    EXPECT_EQ(rig->weight(), 0.0f);

    // Death events are raised for any character and carry the object that died, so the tracker has
    // to compare it with its own enemy before it stops.
    gloam::EventManager::TriggerEvent(gloam::EventManager::CharacterDeath,
                                      gloam::EventParam(engine::Ref<engine::GameObject>(&Create("Other")), nullptr));
    EXPECT_TRUE(tracking->tracking()) << "another character's death";
    gloam::EventManager::TriggerEvent(gloam::EventManager::CharacterDeath,
                                      gloam::EventParam(engine::Ref<engine::GameObject>(&enemy->gameObject()), nullptr));
    EXPECT_FALSE(tracking->tracking());
    Hero({0, 0, 2});
    StepFrames(5);
    EXPECT_EQ(point->position(), Vector3(0, 0, 2)) << "the head stops where it is";
}

TEST_F(GenericAnimatorsTest, ACombinerMergesItsMeshesInWorldSpaceAndLeavesThePartsInPlace) {
    engine::GameObject& group = Create("Props");
    auto& own = group.AddComponent<engine::MeshFilter>();
    group.AddComponent<engine::MeshRenderer>();
    std::vector<engine::MeshRenderer*> parts;
    for (float x : {2.0f, -4.0f}) {
        engine::GameObject& part = Create("Crate");
        part.transform().SetParent(group.transform(), false);
        part.transform().SetLocalPosition({x, 0, 0});
        part.transform().SetLocalScale({2, 2, 2});
        part.AddComponent<engine::MeshFilter>().sharedMesh = engine::Mesh::Primitive(engine::PrimitiveType::Box);
        part.AddComponent<engine::BoxCollider>();
        parts.push_back(&part.AddComponent<engine::MeshRenderer>());
    }
    // Added last, when the parts already have their meshes, renderers and places for the combiner
    // to collect.
    group.AddComponent<gloam::MeshCombiner>();
    StepFrames(1);

    const engine::Mesh& cube = *engine::Mesh::Primitive(engine::PrimitiveType::Box);
    ASSERT_TRUE(own.sharedMesh);
    EXPECT_EQ(own.sharedMesh->vertices().size(), 2 * cube.vertices().size());
    EXPECT_EQ(own.sharedMesh->triangles().size(), 2 * cube.triangles().size());
    // Vertices are scaled and then moved: a cube vertex at x = 0.5 would land at 0.5 * 2 + 2 = 3.
    // Parts are merged in child order, so vertex 0 belongs to the crate at x = 2.
    EXPECT_EQ(own.sharedMesh->vertices()[0], cube.vertices()[0] * 2.0f + Vector3(2, 0, 0));
    // The second crate's indices are shifted by the first one's vertex count. Without that shift
    // its triangles would be drawn from the first crate's vertices.
    EXPECT_EQ(own.sharedMesh->triangles()[cube.triangles().size()],
              cube.triangles()[0] + static_cast<int>(cube.vertices().size()));
    // Switching off the whole part would take its collider along, so the part stays active and its
    // renderer alone is disabled.
    for (engine::MeshRenderer* part : parts) {
        EXPECT_FALSE(part->enabled());
        EXPECT_TRUE(part->gameObject().activeSelf()) << "its collider stays in the world";
        EXPECT_TRUE(part->GetComponent<engine::BoxCollider>()->enabled());
    }
}

}  // namespace
