/*
 * Declares the phases of an input action and their text form.
 */
#pragma once

namespace engine {

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

const char* ToString(InputActionPhase phase);

}  // namespace engine
