#pragma once

namespace gloam {

// The input-actions document, compiled into the game as JSON text.
struct GloamreachInputDocument {
    static constexpr const char* kName = "GloamreachInputAsset";
    static const char* const kText;
};

}  // namespace gloam
