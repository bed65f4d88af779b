/*
 * Waits for one particular boss to be killed and then sets the invulnerable flag on the hero that
 * did it. Start subscribes to the kill event and OnDestroy withdraws the subscription. In between,
 * each kill is filtered by victim and by killer before anything is changed.
 */
#include "game/enemies/MakePlayerInvulnerableAfterBossKillHack.h"

#include "engine/assets/Reflection.h"
#include "engine/core/Log.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void MakePlayerInvulnerableAfterBossKillHack::Start() {
    EventManager::StartListening(EventManager::CharacterIsKilled,
                                 EventHandler::Bind(*this, &MakePlayerInvulnerableAfterBossKillHack::OnCharacterIsKilled));
    listening_ = true;
}

void MakePlayerInvulnerableAfterBossKillHack::OnDestroy() {
    // An object destroyed before Start ran has no subscription to withdraw.
    if (!listening_) return;
    EventManager::StopListening(EventManager::CharacterIsKilled,
                                EventHandler::Bind(*this, &MakePlayerInvulnerableAfterBossKillHack::OnCharacterIsKilled));
}

void MakePlayerInvulnerableAfterBossKillHack::OnCharacterIsKilled(const EventParam& param) {
    BossCharacter* boss = whichBoss.Get();
    engine::GameObject* victim = param.EventTarget().Get();
    engine::GameObject* killer = param.EventOrigin().Get();
    // The boss is tested for null before it is dereferenced for the comparison, so an unset or
    // vanished boss ignores the event.
    if (boss == nullptr || victim != &boss->gameObject() || killer == nullptr) return;
    auto* hero = killer->GetComponent<PlayerCharacter>();
    // A boss killed by something that has no PlayerCharacter protects nobody.
    if (hero == nullptr) return;
    // A warning, not an error: the victory must not make the run report a failure.
    engine::Log::Warning("making killer invulnerable");
    hero->Invulnerable = true;
}

void MakePlayerInvulnerableAfterBossKillHack::Reflect(engine::Fields<MakePlayerInvulnerableAfterBossKillHack>& fields) {
    fields.Field("whichBoss", &MakePlayerInvulnerableAfterBossKillHack::whichBoss);
}

}  // namespace gloam
