#pragma once

#include "engine/assets/EnumDescription.h"

namespace engine {

// What a query past the end of a path gives: wrap around, come back along it, or stay at the end.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

inline EnumDescription<EndOfPathInstruction> ReflectEnum(EndOfPathInstruction) {
    return {"EndOfPathInstruction",
            {{"Loop", EndOfPathInstruction::Loop},
             {"Reverse", EndOfPathInstruction::Reverse},
             {"Stop", EndOfPathInstruction::Stop}}};
}

}  // namespace engine
