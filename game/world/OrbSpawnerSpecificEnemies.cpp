/*
 * Listens for CharacterDeath from Start to OnDestroy and crosses each listed enemy off as it dies,
 * spawning once none is left.
 */
#include "game/world/OrbSpawnerSpecificEnemies.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/GameObject.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void OrbSpawnerSpecificEnemies::Start() {
    EventManager::StartListening(EventManager::CharacterDeath,
                                 EventHandler::Bind(*this, &OrbSpawnerSpecificEnemies::OnCharacterDeath));
}

void OrbSpawnerSpecificEnemies::OnDestroy() {
    // Binds the same object and method as Start, so that the removal matches that registration.
    EventManager::StopListening(EventManager::CharacterDeath,
                                EventHandler::Bind(*this, &OrbSpawnerSpecificEnemies::OnCharacterDeath));
}

void OrbSpawnerSpecificEnemies::OnCharacterDeath(const EventParam& param) {
    engine::GameObject* origin = param.EventOrigin().Get();
    if (origin == nullptr) return;
    auto* character = origin->GetComponent<Character>();
    // A reference to a vanished enemy also equals a null character, so the null check must come
    // before the erase.
    auto listed = std::find_if(enemiesToClear.begin(), enemiesToClear.end(),
                               [character](const engine::Ref<Character>& enemy) { return enemy.Get() == character; });
    if (character == nullptr || listed == enemiesToClear.end()) return;
    // With two enemies listed, the first death leaves one and returns; the second empties the list
    // and spawns.
    enemiesToClear.erase(listed);
    if (!enemiesToClear.empty()) return;
    Spawn();
    engine::Object::Destroy(gameObject());
}

void OrbSpawnerSpecificEnemies::Reflect(engine::Fields<OrbSpawnerSpecificEnemies>& fields) {
    fields.Base<OrbSpawnerBase>();
    fields.Field("enemiesToClear", &OrbSpawnerSpecificEnemies::enemiesToClear);
}

}  // namespace gloam
