#include "game/combat/TimedBuff.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "game/foundation/CoroutineRunner.h"

namespace gloam {

float TimedBuff::progress() const {
    if (!(duration > 0.0f)) return 1.0f;
    return std::clamp((engine::Time::time() - startTime) / duration, 0.0f, 1.0f);
}

// The effect starts before its routine, so that one which ends at once has started first.
void TimedBuff::Start() {
    startTime = engine::Time::time();
    Buff::Start();
    routine_ = CoroutineRunner::Instance()->StartRoutine(TickRoutine());
}

void TimedBuff::Destroy() {
    std::shared_ptr<Buff> self = shared_from_this();
    if (CoroutineRunner* host = CoroutineRunner::Instance().Get()) host->StopCoroutineHandle(routine_);
    Buff::Destroy();
}

engine::Routine TimedBuff::TickRoutine() { return Expire(std::static_pointer_cast<TimedBuff>(shared_from_this())); }

// The routine holds the effect, so it lives as long as its routine runs.
engine::Routine TimedBuff::Expire(std::shared_ptr<TimedBuff> buff) {
    co_await engine::WaitForSeconds{buff->duration};
    buff->Destroy();
}

void TimedBuff::Reflect(engine::Fields<TimedBuff>& fields) {
    fields.Base<Buff>();
    fields.Field("duration", &TimedBuff::duration);
}

}  // namespace gloam
