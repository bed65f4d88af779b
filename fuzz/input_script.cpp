// An input script of arbitrary bytes: it parses or is refused with a line number, and a parsed script
// checks its steps against real devices and feeds them for a few frames, never crashing.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    engine::InputScript script;
    try {
        script = engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    } catch (const std::invalid_argument&) {
        return 0;
    }
    engine::Application app({.seed = 0, .version = "fuzz", .persistentDataPath = {}, .contentPath = {}});
    auto& input = app.GetService<engine::InputSystem>();
    input.AddDevice<engine::Keyboard>();
    input.AddDevice<engine::Mouse>();
    input.AddDevice<engine::Gamepad>();
    input.AddDevice<engine::Touchscreen>();
    try {
        script.Attach(input);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    for (int frame = 0; frame < 8; ++frame) app.Tick(0.5f);
    return 0;
}
