/*
 * The list of occupants decides whether the hazard is on. Entering adds the hero and switches the
 * hazard on at once, while leaving or dying removes the entry. When the list is empty, a delayed
 * routine checks it once more before switching the hazard off.
 */
#include "game/world/Trap.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/routines/Waits.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void Trap::Start() {
    PlayerCharacterInteractableRegion::Start();
    if (auto* obstacle = GetComponentInChildren<DamageObstacle>()) _obstacle = *obstacle;
    if (DamageObstacle* obstacle = _obstacle.Get()) obstacle->SetLooping(loopWhileOccupied);
    _occupants.clear();
}

void Trap::OnEnable() {
    EventManager::StartListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &Trap::OnCharacterDeath));
}

void Trap::OnDisable() {
    EventManager::StopListening(EventManager::CharacterDeath, EventHandler::Bind(*this, &Trap::OnCharacterDeath));
}

void Trap::OnEnterRegion(PlayerCharacter& hero) {
    _occupants.emplace_back(hero.gameObject());
    if (DamageObstacle* obstacle = _obstacle.Get()) obstacle->SetActive(true);
}

void Trap::OnExitRegion(PlayerCharacter& hero) {
    engine::GameObject* left = &hero.gameObject();
    // Removes every entry for this hero, so one exit is enough even if it was added twice.
    std::erase_if(_occupants, [left](const engine::Ref<engine::GameObject>& occupant) { return occupant.Get() == left; });
    CheckUnoccupied();
}

void Trap::OnCharacterDeath(const EventParam& param) {
    engine::GameObject* dead = param.EventOrigin().Get();
    std::erase_if(_occupants, [dead](const engine::Ref<engine::GameObject>& occupant) {
        // Entries whose object no longer exists are dropped too; otherwise they would keep the
        // list from ever becoming empty.
        return !occupant || occupant.Get() == dead;
    });
    CheckUnoccupied();
}

void Trap::CheckUnoccupied() {
    if (!_occupants.empty()) return;
    StartRoutine(SwitchOff(engine::Ref<Trap>(*this), deactivationDelayAfterUnoccupied));
}

engine::Routine Trap::SwitchOff(engine::Ref<Trap> self, float delay) {
    co_await engine::WaitForSeconds{delay};
    Trap* trap = self.Get();
    if (trap == nullptr) co_return;
    // The hero may have come back during the wait. With a delay of 2 s, a hero who leaves at 0 s,
    // returns at 1 s and stays is in the list at 2 s, so the hazard stays on.
    if (trap->_occupants.empty()) {
        if (DamageObstacle* obstacle = trap->_obstacle.Get()) obstacle->SetActive(false);
    }
    co_await engine::NextFrame{};
}

void Trap::Reflect(engine::Fields<Trap>& fields) {
    fields.Base<PlayerCharacterInteractableRegion>();
    fields.Field("loopWhileOccupied", &Trap::loopWhileOccupied);
    fields.Field("deactivationDelayAfterUnoccupied", &Trap::deactivationDelayAfterUnoccupied);
}

}  // namespace gloam
