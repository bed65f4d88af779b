/*
 * Looks up the current application's first keyboard anew on each call and keeps nothing in
 * between; a missing application, input system or keyboard becomes a null pointer, which both
 * queries answer with false.
 */
#include "engine/input/KeyQuery.h"

#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"

namespace engine {
namespace {

const Keyboard* CurrentKeyboard() {
    // Checked first, so Current is not asked without an application.
    if (!Application::HasCurrent()) return nullptr;
    InputSystem* input = Application::Current().FindService<InputSystem>();
    return input != nullptr ? input->GetDevice<Keyboard>() : nullptr;
}

}  // namespace

bool KeyQuery::WasPressedThisFrame(std::string_view key) {
    const Keyboard* keyboard = CurrentKeyboard();
    return keyboard != nullptr && keyboard->WasPressedThisFrame(key);
}

bool KeyQuery::IsPressed(std::string_view key) {
    const Keyboard* keyboard = CurrentKeyboard();
    return keyboard != nullptr && keyboard->IsPressed(key);
}

}  // namespace engine
