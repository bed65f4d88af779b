/*
 * Chooses once, at start, which side of the screen the canvas scaler follows.
 */
#include "game/ui/AspectFixer.h"

#include "engine/assets/Reflection.h"
#include "engine/rendering/Screen.h"

namespace gloam {

void AspectFixer::Start() {
    if (!canvasScaler) canvasScaler = GetComponent<engine::CanvasScaler>();
    engine::CanvasScaler* scaler = canvasScaler.Get();
    if (scaler == nullptr) return;
    const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // A 1080 by 2400 screen gives 0.45 and matches the width; exactly 0.5 does too, and 0.56
    // matches the height.
    scaler->SetMatchWidthOrHeight(ratio > 0.5f ? 1.0f : 0.0f);
}

void AspectFixer::Reflect(engine::Fields<AspectFixer>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("canvasScaler", &AspectFixer::canvasScaler);
}

}  // namespace gloam
