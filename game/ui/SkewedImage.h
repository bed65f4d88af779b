#pragma once

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"

namespace gloam {

// An image drawn as one quad whose sides lean by per-side angles (90 degrees is upright), for trapezoid
// panels and buttons.
class SkewedImage : public engine::Image {
public:
    struct Options {
        bool sharedAngle = true;
        bool inverted = false;
        float angle = 90.0f;
        bool leftInverted = false;
        float leftAngle = 90.0f;
        bool rightInverted = false;
        float rightAngle = 90.0f;
        bool topBotShared = true;
        float topBotAngle = 90.0f;
        bool topBotInverted = false;
        bool topInverted = false;
        float topAngle = 90.0f;
        bool bottomInverted = false;
        float bottomAngle = 90.0f;

        void Set(const Options& other) { *this = other; }

        static void Reflect(engine::Fields<Options>& fields);
    };

    // Copying new options asks for no new mesh; the next rebuild (a colour change, say) shows them.
    Options options;

    static void Reflect(engine::Fields<SkewedImage>& fields);

protected:
    void OnPopulateMesh(engine::VertexHelper& mesh) override;
};

}  // namespace gloam
