#pragma once

#include <optional>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routines/Routine.h"
#include "game/combat/PushbackData.h"

namespace gloam {

class Character;

// Pushes its character back along the navigation mesh, frame by frame with a linearly falling step. While a
// knockback runs the character is a moving agent that does not turn by itself. Several knockbacks may run
// at once: their steps add up, and the progress figures follow the one started last.
class Pushback : public engine::Behaviour {
public:
    // Frames of a knockback at time factor 1, and the first frame's step at force factor 1.
    int pushbackFrames = 0;
    float pushbackForce = 0.0f;
    bool restoreRotationAndUpAxisOnPushbackEnd = true;

    // None does nothing. Throws std::invalid_argument for a direction or factors that are not finite.
    void PushbackCharacter(std::optional<PushbackData> data);
    float GetRemainingDistance() const { return _totalDistance - _passedDistance; }
    int activePushbacks() const { return _activePushbacks; }

    // The distance a knockback of `data` would cover with the given force and frames, summed over the
    // unrounded frame count.
    static float GetHypoteticDistance(const PushbackData& data, float pushbackForce, float pushbackTime);

    void Awake() override;

    static void Reflect(engine::Fields<Pushback>& fields);

private:
    Character* Owner();
    engine::Routine PushbackRoutine(PushbackData data);
    // Ends one knockback; the last one to end gives the character back its obstacle mode and turning.
    void FinishOne();

    engine::Ref<Character> _character;
    int _activePushbacks = 0;
    float _passedDistance = 0.0f;
    float _totalDistance = 0.0f;
};

}  // namespace gloam
