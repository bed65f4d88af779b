#pragma once

#include "engine/assets/EnumDescription.h"

namespace gloam {

// How a bar writes its value: "12/100", "12", or only what it is given.
enum class TextBoxFormat { Current_Slash_Max = 0, Current = 1, Custom = 2 };

inline engine::EnumDescription<TextBoxFormat> ReflectEnum(TextBoxFormat) {
    using enum TextBoxFormat;
    return {"TextBoxFormat", {{"Current_Slash_Max", Current_Slash_Max}, {"Current", Current}, {"Custom", Custom}}};
}

}  // namespace gloam
