#pragma once

#include "game/enemies/RatCharacter.h"

namespace gloam {

class CheckForAllyState;
class MoveIntoSupportRangeState;
class RangedHealState;

// A healer rat: once it sees the hero or fights, it looks for allies of its kind in combat, throws a heal at a
// wounded one, walks toward an unhurt one, and chases the hero in short legs when it finds none. It swings at a
// hero in reach and flinches when hit.
class GrannyRatCharacter final : public RatCharacter {
public:
    int supportMoveVsAllyCheckProbability = 50;
    float moveIntoRangeWait = 1.0f;

    // The nearest wounded ally of the last check, else the nearest unhurt one, else none.
    EnemyCharacter* GetSupportTarget() const;

    static void Reflect(engine::Fields<GrannyRatCharacter>& fields);

protected:
    void SetupStateMachine() override;
    void HookToOtherEnemyEvents() override;
    void UnhookOtherEnemyEvents() override;

private:
    void AllyCheckComplete(const EventParam& param);

    MoveIntoSupportRangeState* _moveIntoRangeState = nullptr;
    CheckForAllyState* _checkForAllyState = nullptr;
    RangedHealState* _healState = nullptr;
};

}  // namespace gloam
