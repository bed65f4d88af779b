/*
 * Checks a lightning visual that joins two targets with a bolt, follows them while it is shown and
 * then destroys its own object. Show receives the targets, and later frames move the bolt's start
 * and end objects to the target positions raised by the visual's height. The tests move or destroy
 * targets between frames and read those end objects back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/rendering/LightningBolt.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/QualitySettings.h"
#include "game/effects/ChainLightningVisual.h"
#include "tests/support/SceneFixture.h"

namespace gloam::testing {
namespace {

using engine::Vector3;

class ChainLightningVisualTest : public SceneFixture {
protected:
    // Builds the visual with one bolt whose ends are child objects of its own. The line renderer
    // sits on the bolt's object, where the first test looks up the drawn points.
    ChainLightningVisual& MakeVisual() {
        engine::GameObject& root = Create("ChainLightning");
        auto& visual = root.AddComponent<ChainLightningVisual>();
        visual.height = 1.5f;
        engine::GameObject& object = engine::GameObject::Create("Bolt", root.transform());
        object.AddComponent<engine::LineRenderer>();
        auto& bolt = object.AddComponent<engine::LightningBolt>();
        bolt.startObject = &engine::GameObject::Create("Start", root.transform());
        bolt.endObject = &engine::GameObject::Create("End", root.transform());
        visual.bolts.emplace_back(&bolt);
        return visual;
    }
    engine::GameObject& Target(const char* name, Vector3 at) {
        engine::GameObject& target = Create(name);
        target.transform().SetPosition(at);
        return target;
    }
};

TEST_F(ChainLightningVisualTest, TheBoltJoinsTheTwoTargetsRaisedForASecondFollowingThemAndThenTheCopyIsGone) {
    ChainLightningVisual& visual = MakeVisual();
    // The reference turns false once the object is destroyed. The plain references to the visual
    // and its bolt do not, so after the last step only this one may be used.
    engine::Ref<engine::GameObject> copy(&visual.gameObject());
    engine::LightningBolt& bolt = *visual.bolts.front();
    engine::GameObject& a = Target("A", {0, 0, 0});
    engine::GameObject& b = Target("B", {4, 0, 0});
    visual.Show(&a, &b);
    StepFrames(1);
    EXPECT_EQ(bolt.startObject->transform().position(), Vector3(0, 1.5f, 0));
    EXPECT_EQ(bolt.endObject->transform().position(), Vector3(4, 1.5f, 0));

    b.transform().SetPosition({5, 0, 2});
    StepSeconds(0.5f);
    EXPECT_EQ(bolt.endObject->transform().position(), Vector3(5, 1.5f, 2));
    EXPECT_EQ(bolt.GetComponent<engine::LineRenderer>()->positions().back(), Vector3(5, 1.5f, 2));
    // One frame, 0.5 s and 0.45 s stay just under a second; the 0.15 s after that goes past it, so
    // the two checks bracket the lifetime.
    StepSeconds(0.45f);
    EXPECT_TRUE(copy) << "still shown short of a second";
    StepSeconds(0.15f);
    EXPECT_FALSE(copy) << "destroyed after its second";
}

TEST_F(ChainLightningVisualTest, AnEndWhoseTargetIsDestroyedStaysWhereTheTargetWasLastSeen) {
    ChainLightningVisual& visual = MakeVisual();
    engine::LightningBolt& bolt = *visual.bolts.front();
    engine::GameObject& a = Target("A", {0, 0, 0});
    engine::GameObject& b = Target("B", {2, 0, 0});
    visual.Show(&a, &b);
    StepFrames(2);
    b.transform().SetPosition({3, 0, 0});
    // This frame lets the visual see the target at x = 3 before it is destroyed. Without it the
    // last seen position would still be x = 2.
    StepFrames(1);
    engine::Object::Destroy(&b);
    // Moving the surviving target after the destruction shows that updates go on for one end while
    // the other stays put.
    a.transform().SetPosition({0, 0, 1});
    StepFrames(3);
    EXPECT_EQ(bolt.endObject->transform().position(), Vector3(3, 1.5f, 0));
    EXPECT_EQ(bolt.startObject->transform().position(), Vector3(0, 1.5f, 1)) << "the other end still follows";
}

TEST_F(ChainLightningVisualTest, WithoutEffectsTheCopyIsGoneAtOnce) {
    // Effects are disallowed before Show is called, and one frame is then enough for the copy to
    // be gone.
    app().GetService<engine::QualitySettings>().SetVisualEffectsAllowed(false);
    ChainLightningVisual& visual = MakeVisual();
    engine::Ref<engine::GameObject> copy(&visual.gameObject());
    visual.Show(&Target("A", {0, 0, 0}), &Target("B", {2, 0, 0}));
    StepFrames(1);
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace gloam::testing
