/*
 * Feeds a script of SDL key events through DeviceFeed into the game's input actions, then plays
 * the same script on the simulated keyboard and compares the Move values read after each step.
 * Both passes use one input system and one set of actions, so the script must end with its keys up
 * for the second pass to start level with the first.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "engine/platform/DeviceFeed.h"
#include "game/input/GloamreachInputAsset.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"
#include "tests/support/InputFixture.h"

namespace {

using engine::Vector2;

SDL_Event Key(Uint32 type, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.scancode = scancode;
    return event;
}

// The window's keyboard drives the game's actions exactly as the simulated keyboard of tests and scripts does.
class RealDeviceTest : public gloam::testing::InputFixture {
protected:
    RealDeviceTest() : feed(input) {
        // The processor is initialised before the actions are built. That order is why actions is
        // an optional filled in the body: a plain member would be constructed before this line.
        gloam::JoystickBounceCorrectionProcessor::Initialize();
        actions.emplace();
        actions->Enable();
    }

    Vector2 Move() { return actions->Movement().Move().ReadValue<Vector2>(); }

    engine::DeviceFeed feed;
    std::optional<gloam::GloamreachInputAsset> actions;
};

TEST_F(RealDeviceTest, SdlKeysMoveLikeTheSimulatedKeyboard) {
    struct Step {
        std::vector<SDL_Event> events;
        std::function<void(engine::Keyboard&)> simulated;
    };
    // The keys held after each step are W, then W and D, then D and left arrow, then none. The
    // third step holds two opposite directions at once.
    std::vector<Step> steps = {
        {{Key(SDL_KEYDOWN, SDL_SCANCODE_W)}, [](engine::Keyboard& k) { k.Press("w"); }},
        {{Key(SDL_KEYDOWN, SDL_SCANCODE_D)}, [](engine::Keyboard& k) { k.Press("d"); }},
        {{Key(SDL_KEYUP, SDL_SCANCODE_W), Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT)},
         [](engine::Keyboard& k) {
             k.Release("w");
             k.Press("leftArrow");
         }},
        {{Key(SDL_KEYUP, SDL_SCANCODE_D), Key(SDL_KEYUP, SDL_SCANCODE_LEFT)},
         [](engine::Keyboard& k) {
             k.Release("d");
             k.Release("leftArrow");
         }},
    };
    std::vector<Vector2> fed, simulated;
    for (const Step& step : steps) {
        // A new feed frame opens before the step's events, and the actions are read only after the
        // frame has been stepped.
        feed.BeginFrame();
        for (const SDL_Event& event : step.events) feed.Handle(event);
        StepFrames(1);
        fed.push_back(Move());
    }
    for (const Step& step : steps) {
        step.simulated(keyboard);
        StepFrames(1);
        simulated.push_back(Move());
    }
    // The comparison is exact and covers the four steps; the two lines below pin the ends, so two
    // equally wrong passes would not slip through there.
    EXPECT_EQ(fed, simulated);
    EXPECT_EQ(fed.front(), Vector2(0, 1));
    EXPECT_EQ(fed.back(), Vector2(0, 0));
}

}  // namespace
