#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RawImage.h"

namespace gloam {

// Scrolls a UI raw image: its UV rectangle moves by `uvSpeed` per second, its size unchanged.
class RawImageUVAnimator final : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> rawImage;
    bool isAnimated = true;
    engine::Vector2 uvSpeed;

    void Awake() override;
    void Update() override;

    static void Reflect(engine::Fields<RawImageUVAnimator>& fields);

private:
    engine::Rect uvRect_;
};

}  // namespace gloam
