/*
 * Checks how a lightning bolt fills the line renderer that sits on its own object. MakeBolt places
 * a bolt between two new end objects, the fixture's frame steps make it draw, and Points reads the
 * drawn positions back from the line renderer. The tests cover the shape between the ends, the
 * timing of redraws, the seeding and the loss of an end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/rendering/LightningBolt.h"
#include "engine/rendering/LineRenderer.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::LightningBolt;
using engine::LineRenderer;
using engine::Vector3;

class LightningBoltTest : public gloam::testing::SceneFixture {
protected:
    // The bolt's object must carry a LineRenderer too, because Points dereferences the component
    // without checking it.
    LightningBolt& MakeBolt(int seed, Vector3 from, Vector3 to) {
        engine::GameObject& object = Create("Bolt");
        object.AddComponent<LineRenderer>();
        auto& bolt = object.AddComponent<LightningBolt>();
        bolt.randomSeed = seed;
        bolt.startObject = &Create("Start");
        bolt.endObject = &Create("End");
        bolt.startObject->transform().SetPosition(from);
        bolt.endObject->transform().SetPosition(to);
        return bolt;
    }
    static const std::vector<Vector3>& Points(const LightningBolt& bolt) {
        return bolt.GetComponent<LineRenderer>()->positions();
    }
    // How far a point strays from the straight line between the ends.
    static float Stray(Vector3 point, Vector3 from, Vector3 to) {
        // Takes away the part of the offset that runs along the line and measures the rest. For
        // the point (5, 1.3, 0) between (0, 1, 0) and (10, 1, 0) the offset is (5, 0.3, 0), so the
        // stray is 0.3. The two ends must differ to give a direction.
        const Vector3 along = (to - from).normalized();
        const Vector3 off = point - from;
        return (off - along * Vector3::Dot(off, along)).magnitude();
    }
};

TEST_F(LightningBoltTest, TheBoltRunsFromEndToEndKinkedWithinItsChaosAndFollowsItsEndsBetweenRedraws) {
    LightningBolt& bolt = MakeBolt(1, {0, 1, 0}, {10, 1, 0});
    bolt.segments = 8;
    bolt.chaos = 0.1f;
    StepFrames(1);
    std::vector<Vector3> first = Points(bolt);
    // Eight segments need nine points, both ends included.
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(first.front(), Vector3(0, 1, 0));
    EXPECT_EQ(first.back(), Vector3(10, 1, 0));
    float largest = 0.0f;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_NEAR(first[i].x, 10.0f * static_cast<float>(i) / 8.0f, 1e-4f) << "kinks go across the line only";
        largest = std::max(largest, Stray(first[i], {0, 1, 0}, {10, 1, 0}));
    }
    EXPECT_GT(largest, 0.05f) << "the bolt is jagged";
    // Length 10 times chaos 0.1 allows a kink of 1 on each of the two axes across the line, so the
    // diagonal limit is the square root of 2, rounded up.
    EXPECT_LE(largest, 10.0f * 0.1f * 1.4143f);

    // Before the next redraw the same kinks ride the moved ends.
    bolt.endObject->transform().SetPosition({20, 1, 0});
    // The step has to stay shorter than refreshSeconds, or new kinks would be drawn and the
    // comparison with the first shape would fail.
    StepFrames(1, 0.01f);
    const std::vector<Vector3> moved = Points(bolt);
    EXPECT_EQ(moved.back(), Vector3(20, 1, 0));
    // Kinks scale with the bolt's length: from 10 to 20 units, the middle point strays twice as
    // far.
    EXPECT_NEAR(Stray(moved[4], {0, 1, 0}, {20, 1, 0}), 2.0f * Stray(first[4], {0, 1, 0}, {10, 1, 0}), 1e-3f);

    StepSeconds(bolt.refreshSeconds + 0.02f);
    EXPECT_NE(Points(bolt)[4], moved[4]) << "redrawn after its refresh time";
}

TEST_F(LightningBoltTest, BoltsDrawFromTheirOwnSeedsAndLeaveTheEnginesRandomSourceAlone) {
    LightningBolt& a = MakeBolt(7, {0, 0, 0}, {0, 0, 6});
    LightningBolt& b = MakeBolt(7, {0, 0, 0}, {0, 0, 6});
    LightningBolt& c = MakeBolt(8, {0, 0, 0}, {0, 0, 6});
    StepFrames(5);
    EXPECT_EQ(Points(a), Points(b));
    EXPECT_NE(Points(a), Points(c));
    // The next engine value equals the first one of a fresh generator only if no bolt drew from
    // the shared source during the five frames.
    engine::RandomGenerator fresh(1234);
    EXPECT_FLOAT_EQ(engine::Random::value(), static_cast<float>(fresh.NextUInt() / 4294967295.0));
}

TEST_F(LightningBoltTest, ABoltWithAnEndGoneDrawsNothing) {
    LightningBolt& bolt = MakeBolt(1, {0, 0, 0}, {3, 0, 0});
    StepFrames(1);
    ASSERT_FALSE(Points(bolt).empty());
    engine::Object::Destroy(bolt.endObject.Get());
    StepFrames(2);
    EXPECT_TRUE(Points(bolt).empty());
}

}  // namespace
