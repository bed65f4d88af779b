/*
 * Gives the two recording state behaviours their reflected fields and registers both classes at
 * start-up, so that a controller's JSON can name them and set StepCounter's step.
 */
#include "tests/engine/animation/AnimatorFixture.h"

#include "engine/assets/Reflection.h"
#include "tests/support/TestClasses.h"

namespace gloam::testing {

void HookRecorder::Reflect(engine::Fields<HookRecorder>& fields) { fields.Base<engine::StateMachineBehaviour>(); }

void StepCounter::Reflect(engine::Fields<StepCounter>& fields) {
    fields.Base<engine::StateMachineBehaviour>();
    fields.Field("step", &StepCounter::step);
}
const gloam::testing::TestClasses registered([] {
    GLOAM_REGISTER_RECORD(HookRecorder);
    GLOAM_REGISTER_RECORD(StepCounter);
});

}  // namespace gloam::testing
