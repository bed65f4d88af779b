#include "game/ui/MultiText.h"

#include <regex>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"

namespace gloam {

std::string MultiText::WithEmptySprites(const std::string& value) {
    // The index inside an inline sprite tag: everything between "<sprite=" and the next ">".
    static const std::regex rgx("(<sprite=)([^>]*)(>)");
    // Two-digit group numbers, so the index that follows is not read as part of one.
    return std::regex_replace(value, rgx, std::string("$01") + EMPTY_EMOJI + "$03");
}

void MultiText::SetText(const std::string& value) {
    std::string plain = WithEmptySprites(value);
    if (engine::Text* white = whiteText.Get()) white->SetText(value);
    if (engine::Text* colored = coloredText.Get()) colored->SetText(plain);
    if (engine::Text* border = borderText.Get()) border->SetText(plain);
    text_ = value;
}

void MultiText::Reflect(engine::Fields<MultiText>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("whiteText", &MultiText::whiteText);
    fields.Field("coloredText", &MultiText::coloredText);
    fields.Field("borderText", &MultiText::borderText);
}

}  // namespace gloam
