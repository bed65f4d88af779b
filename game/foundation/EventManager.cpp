#include "game/foundation/EventManager.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/MissingReferenceError.h"
#include "engine/core/ObjectQueries.h"

namespace gloam {
namespace {

// The table of the last bus that registered in this Application; it outlives its bus.
struct RegisteredBus final : engine::Service {
    explicit RegisteredBus(engine::Application&) {}
    std::shared_ptr<EventManager::Table> table;
};

RegisteredBus* FindRegisteredBus() {
    auto* bus = engine::Application::Current().FindService<RegisteredBus>();
    return bus != nullptr && bus->table != nullptr ? bus : nullptr;
}

}  // namespace

EventManager::EventManager() : eventDictionary_(std::make_shared<Table>()) {}

void EventManager::PostAwake() { engine::Application::Current().GetService<RegisteredBus>().table = eventDictionary_; }

void EventManager::RegisterBusOfThisScene() {
    // A scene's objects may listen in their own creation step before the bus's turn has come: the scene's
    // bus registers first then, as if it had been created first.
    for (EventManager* bus : engine::FindObjectsOfType<EventManager>()) {
        if (bus->isDestroyed() || bus->registered()) continue;
        bus->Register();
        return;
    }
}

EventManager::Table& EventManager::RegisteredTable() {
    if (!Instance()) RegisterBusOfThisScene();
    RegisteredBus* bus = FindRegisteredBus();
    if (bus == nullptr) {
        throw engine::MissingReferenceError("No EventManager is registered: every scene that raises or hears events needs one");
    }
    return *bus->table;
}

void EventManager::StartListening(std::string_view eventName, EventHandler listener) {
    Table& table = RegisteredTable();
    auto it = table.find(eventName);
    auto grown = it == table.end() || it->second == nullptr ? std::make_shared<HandlerList>()
                                                            : std::make_shared<HandlerList>(*it->second);
    grown->push_back(std::move(listener));
    if (it == table.end()) {
        table.emplace(std::string(eventName), std::move(grown));
        return;
    }
    it->second = std::move(grown);
}

void EventManager::StopListening(std::string_view eventName, const EventHandler& listener) {
    engine::Ref<EventManager> bus = Instance();
    if (!bus) return;
    Table& table = *bus->eventDictionary_;
    auto it = table.find(eventName);
    if (it == table.end() || it->second == nullptr) return;
    const HandlerList& current = *it->second;
    auto last = std::find(current.rbegin(), current.rend(), listener);
    if (last == current.rend()) return;
    auto shrunk = std::make_shared<HandlerList>(current);
    shrunk->erase(shrunk->begin() + (std::distance(last, current.rend()) - 1));
    it->second = std::move(shrunk);
}

void EventManager::TriggerEvent(std::string_view eventName, const EventParam& eventParam) {
    Table& table = RegisteredTable();
    auto it = table.find(eventName);
    if (it == table.end() || it->second == nullptr || it->second->empty()) return;
    // The list a raise began with: handlers added or removed meanwhile do not change this raise.
    std::shared_ptr<const HandlerList> handlers = it->second;
    for (const EventHandler& handler : *handlers) handler(eventParam);
}

const std::vector<std::string_view>& EventManager::AllEventNames() {
    static const std::vector<std::string_view> names = {
        GameplayLoopStarted, LevelStarted, LevelComplete, LevelFailed, LevelRetry, LastActLevelCompleted,
        OnGoingToNextLevel, LevelEventColliderReached, OnGameplayIsPaused, OnGameplayIsUnpaused, OnCheckpointReached,
        OnChestOpened, OnEncounterBarAppears, OnEncounterBarDisappears, PlayerAddedCoins, PlayerAddedKeys,
        PlayerAddedLives, PlayerSetLives, OnCharacterTakesPremitigateDamage, OnCharacterTakesDamage, CharacterDeath,
        CharacterIsKilled, CharacterEntersCombat, CharacterExitsCombat, CharacterTeleported, CharacterPushedBack,
        CharacterCollectedOrb, CharacterWaveAttackInvoked, CharacterWaveAttackFinished, CharacterDodgedAttack,
        CharacterHealed, CharacterSpawned, OnPlayerCharacterAttackStarted, OnPlayerCharacterAttackEnded,
        OnPlayerCharacterAttackCanceled, PlayerCharacterModifiersLoaded, PlayerCharacterRevived, PlayerFocusChanged,
        PlayerAttacksChanged, PlayerCharacterEntersCombat, PlayerCharacterExitsCombat, PlayerDamageInflicted,
        PlayerJumpOutOfPortalCompleted, DodgeRollComplete, EnemySpawned, EnemyFocused, AllyCheckComplete,
        FrenzyAttackDone, SnakeSpecialAttackDone, SpawnObjectActivated, OnObstacleTakesPremitigateDamage,
        OnObstacleTakesDamage, ObjectBroken, OnPlayerPickedUpCollectable, OnCollectableExpired, OnBuffApplied,
        OnBuffExpired, OnDebuffApplied, OnDebuffExpired, TimelineStarted, TimelineStopped, TimelinePaused,
        OnLastWaveCleared, WaveCleared, OnWaveSpawnActivated, OnWaveEnemyKilled};
    return names;
}

}  // namespace gloam
