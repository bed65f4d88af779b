#pragma once

#include <string>

#include "engine/math/Color.h"

namespace gloam {

// A text box that screens and bars write to without knowing how many layers it draws.
class ITextBox {
public:
    virtual ~ITextBox() = default;
    virtual std::string text() const = 0;
    virtual void SetText(const std::string& value) = 0;
    virtual void SetColor(engine::Color color) = 0;
};

}  // namespace gloam
