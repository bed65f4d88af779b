#include <benchmark/benchmark.h>

#include "bench/support/InputDevices.h"
#include "game/input/GloamreachInputAsset.h"
#include "game/input/JoystickBounceCorrectionProcessor.h"

namespace {

// The game's whole document, every map on, with all four devices: one input update per frame.
struct Rig : bench::InputDevices {
    std::unique_ptr<gloam::GloamreachInputAsset> wrapper;

    Rig() {
        gloam::JoystickBounceCorrectionProcessor::Initialize();
        wrapper = std::make_unique<gloam::GloamreachInputAsset>();
        wrapper->Enable();
        input.Update();
    }
};

void BM_InputUpdateAtRest(benchmark::State& state) {
    Rig rig;
    for (auto _ : state) rig.input.Update();
}
BENCHMARK(BM_InputUpdateAtRest);

// A stick moving every frame and a key changing every other frame: events applied and actions firing.
void BM_InputUpdateWithMovingStick(benchmark::State& state) {
    Rig rig;
    float x = 0.0f;
    bool down = false;
    for (auto _ : state) {
        x = x > 0.9f ? -0.9f : x + 0.05f;
        rig.gamepad.SetLeftStick({x, 0.3f});
        down = !down;
        if (down) {
            rig.keyboard.Press("w");
        } else {
            rig.keyboard.Release("w");
        }
        rig.input.Update();
    }
}
BENCHMARK(BM_InputUpdateWithMovingStick);

}  // namespace
