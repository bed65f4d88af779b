/*
 * Hands a boss to the encounter bar after a delay, as a coroutine, and registers the fields that
 * choose the bar's look, the boss and the delay.
 */
#include "game/enemies/BossIntroCinematicBase.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/ui/IEncounterBar.h"

namespace gloam {

engine::Routine BossIntroCinematicBase::ShowEncounterBar() {
    // The two waits add up: with the default delay of 3 the bar is activated after about 3.1
    // seconds.
    co_await engine::WaitForSeconds{0.1f};
    co_await engine::WaitForSeconds{encounterBarShowDelay};
    // Looked up when it is used: the bar may have gone with its canvas during the wait.
    IEncounterBar* bar = engine::FindObjectOfType<IEncounterBar>(true);
    EnemyCharacter* boss = bossCharacter.Get();
    // Either may be missing by now, and then nothing is shown.
    if (bar != nullptr && boss != nullptr) bar->ActivateBossEncounter(*boss, encounterBarCSS);
}

void BossIntroCinematicBase::Reflect(engine::Fields<BossIntroCinematicBase>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("encounterBarCSS", &BossIntroCinematicBase::encounterBarCSS);
    fields.Field("bossCharacter", &BossIntroCinematicBase::bossCharacter);
    fields.Field("encounterBarShowDelay", &BossIntroCinematicBase::encounterBarShowDelay);
}

}  // namespace gloam
