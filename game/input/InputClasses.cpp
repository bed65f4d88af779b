/*
 * Registers the input components with the engine's reflection in one function, apart from the code
 * that describes their fields.
 */
#include "game/input/InputClasses.h"

#include "engine/assets/Reflection.h"
#include "game/input/GameAmuletJoystickUX.h"
#include "game/input/GameJoystick.h"
#include "game/input/GameJoystickUX.h"
#include "game/input/InputManager.h"
#include "game/input/Joystick.h"
#include "game/input/PlayerInputHandler.h"
#include "game/input/PlayerInputHandlerPC.h"
#include "game/input/PlayerSnapMovementInputHandler.h"

namespace gloam {

void RegisterInputClasses() {
    // Base and derived types each get a line: FixedJoystick adds no fields to Joystick, yet is
    // registered beside it. A new component needs its header and a line here.
    GLOAM_REGISTER_COMPONENT(FixedJoystick);
    GLOAM_REGISTER_COMPONENT(GameAmuletJoystickUX);
    GLOAM_REGISTER_COMPONENT(GameJoystick);
    GLOAM_REGISTER_COMPONENT(GameJoystickUX);
    GLOAM_REGISTER_COMPONENT(InputManager);
    GLOAM_REGISTER_COMPONENT(Joystick);
    GLOAM_REGISTER_COMPONENT(PlayerInputHandler);
    GLOAM_REGISTER_COMPONENT(PlayerInputHandlerPC);
    GLOAM_REGISTER_COMPONENT(PlayerSnapMovementInputHandler);
}

}  // namespace gloam
