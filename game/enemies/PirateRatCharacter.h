#pragma once

#include "game/enemies/RatCharacter.h"

namespace gloam {

class Shield;

// A shielded melee rat whose moves are drawn: while it sees the hero or fights it steps forward, stands or
// chases; when it loses the hero it steps forward or stands, and after a stand without sight walks home.
// It flinches only while stepping forward and is stunned when its gauge is empty.
class PirateRatCharacter final : public RatCharacter {
public:
    int moveForwardVsStayProbability = 50;
    int moveForwardVsStayVsMoveTowardsProbability = 30;
    int stayVsMoveForwardVsMoveTowardsProbability = 30;

    static void Reflect(engine::Fields<PirateRatCharacter>& fields);

protected:
    void SetupStateMachine() override;

private:
    Shield* _shield = nullptr;
};

}  // namespace gloam
