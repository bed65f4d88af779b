#include "tests/engine/animation/AnimatorFixture.h"

#include "engine/assets/Reflection.h"

namespace gloam::testing {

void HookRecorder::Reflect(engine::Fields<HookRecorder>& fields) { fields.Base<engine::StateMachineBehaviour>(); }
GLOAM_REGISTER_RECORD(HookRecorder);

void StepCounter::Reflect(engine::Fields<StepCounter>& fields) {
    fields.Base<engine::StateMachineBehaviour>();
    fields.Field("step", &StepCounter::step);
}
GLOAM_REGISTER_RECORD(StepCounter);

}  // namespace gloam::testing
