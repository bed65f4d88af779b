#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/ITextBox.h"

namespace gloam {

// A text box over one text.
class SingleText : public engine::Behaviour, public ITextBox {
public:
    engine::Ref<engine::Text> tmpText;

    std::string text() const override;
    void SetText(const std::string& value) override;
    void SetColor(engine::Color color) override;

    // Takes the text on its own object when none was authored.
    void Awake() override;

    static void Reflect(engine::Fields<SingleText>& fields);
};

}  // namespace gloam
