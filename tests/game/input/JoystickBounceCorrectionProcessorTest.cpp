/*
 * Checks the filter that reads a sudden sign change of a stick as centred for up to two reads and
 * then lets the value through. The first test feeds it reads directly, while the others run it
 * inside the Movement map, where each frame is one read and a dead zone follows. The filter
 * remembers what it read before, so the order and number of reads decide each result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/input/GloamreachInputAsset.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"
#include "tests/support/InputFixture.h"

namespace {

using engine::Vector2;
using gloam::JoystickBounceCorrectionProcessor;

TEST(JoystickBounceCorrectionProcessorTest, ASignFlipOfAtLeastTheThresholdReadsCentredForTwoReadsAtMost) {
    struct Case {
        const char* name;
        float threshold;
        std::vector<Vector2> reads;
        std::vector<Vector2> expected;
    };
    // In the second row -0.95 to 0.95 is a jump of 1.9 with a change of sign, so two reads give
    // zero and the third passes. In the last row -0.4 to 0.5 jumps by 0.9, below the threshold of
    // 1, and passes at once.
    const Case cases[] = {
        {"from the centre, a full swing is itself a flip", 0.9f,
         {{-0.95f, 0}, {-0.95f, 0}, {-0.95f, 0}},
         {{0, 0}, {0, 0}, {-0.95f, 0}}},
        {"flip across the centre", 0.9f,
         {{-0.5f, 0}, {-0.95f, 0}, {0.95f, 0}, {0.95f, 0}, {0.95f, 0}, {0.95f, 0}},
         {{-0.5f, 0}, {-0.95f, 0}, {0, 0}, {0, 0}, {0.95f, 0}, {0.95f, 0}}},
        {"back to the centre from the positive side: zero counts as positive", 0.9f,
         {{0.95f, 0}, {0, 0}, {0.95f, 0}},
         {{0.95f, 0}, {0, 0}, {0.95f, 0}}},
        {"back to the centre from the negative side is flagged, and reads true anyway", 0.9f,
         {{-0.5f, 0}, {-0.95f, 0}, {0, 0}, {0, 0}, {0, 0}, {0.5f, 0}},
         {{-0.5f, 0}, {-0.95f, 0}, {0, 0}, {0, 0}, {0, 0}, {0.5f, 0}}},
        {"a jump of exactly the threshold is flagged", 0.5f,
         {{0, -0.25f}, {0, 0.25f}, {0, 0.25f}, {0, 0.25f}},
         {{0, -0.25f}, {0, 0}, {0, 0}, {0, 0.25f}}},
        {"a large jump without a sign change passes", 0.9f, {{0.05f, 0}, {1.0f, 0}}, {{0.05f, 0}, {1.0f, 0}}},
        {"the default threshold of 1 lets a half flip through", 1.0f, {{-0.4f, 0}, {0.5f, 0}}, {{-0.4f, 0}, {0.5f, 0}}},
    };
    for (const Case& c : cases) {
        // Each case gets a new processor, since earlier reads carry over. It starts as if the
        // stick were centred, which is why an opening read of -0.95 is already a flip.
        JoystickBounceCorrectionProcessor processor;
        processor.maxThreshold = c.threshold;
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            EXPECT_EQ(processor.Process(c.reads[i], nullptr), c.expected[i]) << c.name << ", read " << i;
        }
    }
}

class BounceThroughMoveTest : public gloam::testing::InputFixture {
protected:
    BounceThroughMoveTest() { JoystickBounceCorrectionProcessor::Initialize(); }
};

TEST_F(BounceThroughMoveTest, TheLeftStickOfMoveIsFilteredOncePerFrameThenDeadZoned) {
    gloam::GloamreachInputAsset wrapper;
    wrapper.Movement().Enable();
    engine::InputAction& move = wrapper.Movement().Move();
    // From the centre, a full swing left is itself a sign change.
    gamepad.SetLeftStick({-0.95f, 0.0f});
    // Two frames use up the two held reads, so the third shows the swing; a filter run twice a
    // frame would have let it through by now. The 0.95 then reads as 1 because it lies above the
    // dead zone's upper bound of 0.925.
    StepFrames(2);
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(0, 0));
    StepFrames(1);
    EXPECT_EQ(move.ReadValue<Vector2>(), Vector2(-1, 0));
    gamepad.SetLeftStick({0.95f, 0.0f});
    std::vector<Vector2> reads;
    for (int frame = 0; frame < 4; ++frame) {
        StepFrames(1);
        reads.push_back(move.ReadValue<Vector2>());
    }
    EXPECT_EQ(reads, (std::vector<Vector2>{{0, 0}, {0, 0}, {1, 0}, {1, 0}}));
    // Below the dead zone's 0.25 the stick is at rest, and the stick's half tilt is rescaled.
    gamepad.SetLeftStick({0.2f, 0.0f});
    StepFrames(1);
    EXPECT_FALSE(move.inProgress());
    gamepad.SetLeftStick({0.0f, 0.5f});
    StepFrames(1);
    // Works out to 0.25 / 0.675, about 0.37.
    EXPECT_NEAR(move.ReadValue<Vector2>().y, (0.5f - 0.25f) / (0.925f - 0.25f), 1e-5f);
}

TEST_F(BounceThroughMoveTest, EveryBindingNamingTheFilterHasItsOwn) {
    gloam::GloamreachInputAsset first;
    gloam::GloamreachInputAsset second;
    first.Movement().Enable();
    gamepad.SetLeftStick({-0.95f, 0.0f});
    // Three frames take the first wrapper past its two held reads, so its filter compares the next
    // read with the left swing.
    StepFrames(3);
    // The second wrapper's filter never saw the left swing, so the right swing passes there at once.
    second.Movement().Enable();
    gamepad.SetLeftStick({0.95f, 0.0f});
    StepFrames(1);
    EXPECT_EQ(first.Movement().Move().ReadValue<Vector2>(), Vector2(0, 0));
    EXPECT_EQ(second.Movement().Move().ReadValue<Vector2>(), Vector2(1, 0));
}

}  // namespace
