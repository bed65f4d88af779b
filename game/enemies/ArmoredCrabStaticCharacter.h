#pragma once

#include "game/enemies/CrabCharacter.h"

namespace gloam {

// An armoured crab that never moves: it waits on its spot and swings at a hero within reach.
class ArmoredCrabStaticCharacter final : public CrabCharacter {
public:
    float stayTime = 3.0f;

    static void Reflect(engine::Fields<ArmoredCrabStaticCharacter>& fields);

protected:
    void SetupStateMachine() override;

private:
    Shield* _shield = nullptr;
};

}  // namespace gloam
