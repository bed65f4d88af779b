#pragma once

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/ui/ITextBox.h"

namespace gloam {

// A text drawn in three layers: white, coloured and border. The last two show every inline sprite as sprite
// 0 (their plain, one-colour version), so one text can carry a coloured icon on its white layer only.
class MultiText : public engine::Behaviour, public ITextBox {
public:
    static constexpr const char* EMPTY_EMOJI = "0";

    engine::Ref<engine::Text> whiteText;
    engine::Ref<engine::Text> coloredText;
    engine::Ref<engine::Text> borderText;

    std::string text() const override { return text_; }
    void SetText(const std::string& value) override;
    // The layers keep their own colours.
    void SetColor(engine::Color) override {}

    // Every "<sprite=N>" index replaced by EMPTY_EMOJI.
    static std::string WithEmptySprites(const std::string& value);

    static void Reflect(engine::Fields<MultiText>& fields);

private:
    std::string text_;
};

}  // namespace gloam
