#pragma once

#include <limits>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/combat/CharacterModel.h"

namespace gloam {

// Tints the model toward the hit colours on every hit and back to its own colours once no hit has come
// for `colorChangeDuration` seconds. Every tween starts from the colours showing, so a hit during the way
// back turns around from there. A model fading out after its death is left to the fade.
class CharacterHitColorChanger : public engine::Behaviour {
public:
    engine::Color baseWhenHit;
    engine::Color emissionWhenHit;
    // How long the hit colour lasts after the last hit.
    float colorChangeDuration = 1.0f;
    // The length of each colour tween.
    float colorTransitionDuration = 0.2f;
    // The first model among the children when not set.
    engine::Ref<CharacterModel> characterModel;

    // Restarts the hit timer and tints.
    void CharacterHit();
    void ChangeColor(bool changeToNew);
    void ToHitColor();
    void ToDefaultColor();

    float timeSinceLastHit() const { return timeSinceLastHit_; }

    void Update() override;

    static void Reflect(engine::Fields<CharacterHitColorChanger>& fields);

private:
    CharacterModel* Model();
    static bool FadingOut(const CharacterModel& model);

    // Starts idle.
    float timeSinceLastHit_ = std::numeric_limits<float>::max();
};

}  // namespace gloam
