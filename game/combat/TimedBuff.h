#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/combat/Buff.h"

namespace gloam {

// An effect that ends by itself after `duration` seconds of game time. Its routine runs on the shared
// routine host, so it outlives whoever applied it.
class TimedBuff : public Buff {
public:
    float duration = 0.0f;
    float startTime = 0.0f;

    // 0 at the start, 1 once the duration has run out (at once for a duration of 0 or less).
    float progress() const;

    void Start() override;
    void Destroy() override;

    static void Reflect(engine::Fields<TimedBuff>& fields);

protected:
    virtual engine::Routine TickRoutine();

private:
    static engine::Routine Expire(std::shared_ptr<TimedBuff> buff);

    engine::RoutineHandle routine_;
};

}  // namespace gloam
