#pragma once

namespace gloam {

// The input-actions document: three maps (UI, Gameplay, Movement) and two control schemes. Its text is
// game/input/GloamreachInputAsset.json, compiled in by the build (game/CMakeLists.txt).
struct GloamreachInputDocument {
    static constexpr const char* kName = "GloamreachInputAsset";
    static const char* const kText;
};

}  // namespace gloam
