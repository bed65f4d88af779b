/*
 * Replaces a timed effect's single wait with a loop of waits and ticks.
 */
#include "game/combat/TickBuff.h"

#include "engine/assets/Reflection.h"

namespace gloam {

engine::Routine TickBuff::TickRoutine() { return Ticks(std::static_pointer_cast<TickBuff>(shared_from_this())); }

engine::Routine TickBuff::Ticks(std::shared_ptr<TickBuff> buff) {
    // Checked only between ticks: 2.5 s at 1 s intervals ticks a third time at about 3 s. A
    // duration of 0 ends without a tick.
    while (buff->progress() < 1.0f) {
        co_await engine::WaitForSeconds{buff->interval};
        buff->OnTick();
    }
    buff->Destroy();
}

void TickBuff::Reflect(engine::Fields<TickBuff>& fields) {
    fields.Base<TimedBuff>();
    fields.Field("interval", &TickBuff::interval);
}

}  // namespace gloam
