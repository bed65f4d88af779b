/*
 * Passes onDone straight to a delayed call and keeps no state of its own; waitForSeconds is read
 * when Flow runs, so a later change does not affect a wait already begun.
 */
#include "game/levels/LevelEndArbitraryWaitFlow.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

void LevelEndArbitraryWaitFlow::Flow(std::function<void()> onDone) {
    UtilityFunctions::DelayedCall(std::move(onDone), waitForSeconds);
}

void LevelEndArbitraryWaitFlow::Reflect(engine::Fields<LevelEndArbitraryWaitFlow>& fields) {
    fields.Base<LevelEndCustomFlow>();
    fields.Field("waitForSeconds", &LevelEndArbitraryWaitFlow::waitForSeconds);
}

}  // namespace gloam
