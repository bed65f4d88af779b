#pragma once

#include "game/enemies/CrabCharacter.h"

namespace gloam {

// A crab with a shield gauge: pauses between chase legs, waits after a flinch until its shield is no
// longer shown, and is stunned when the gauge is empty. It does not walk home.
class ArmoredCrabCharacter final : public CrabCharacter {
public:
    float stayTime = 3.0f;

    static void Reflect(engine::Fields<ArmoredCrabCharacter>& fields);

protected:
    void SetupStateMachine() override;

private:
    Shield* _shield = nullptr;
};

}  // namespace gloam
