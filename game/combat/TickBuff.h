#pragma once

#include "game/combat/TimedBuff.h"

namespace gloam {

// A timed effect that acts every `interval` seconds: no tick at the start, and the last tick is the first
// after which the duration has run out (4 s at 1 s intervals gives 4 ticks).
class TickBuff : public TimedBuff {
public:
    float interval = 1.0f;

    virtual void OnTick() {}

    static void Reflect(engine::Fields<TickBuff>& fields);

protected:
    engine::Routine TickRoutine() override;

private:
    static engine::Routine Ticks(std::shared_ptr<TickBuff> buff);
};

}  // namespace gloam
