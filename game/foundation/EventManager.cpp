#include "game/foundation/EventManager.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/core/Application.h"
#include "engine/core/MissingReferenceError.h"
#include "engine/core/ObjectQueries.h"
#include "game/foundation/EventBusTap.h"

namespace gloam {
namespace {

// The table of the last bus that registered in this Application; it outlives its bus.
class RegisteredBus final : public engine::Service {
public:
    explicit RegisteredBus(engine::Application&) { current_ = this; }
    ~RegisteredBus() override { current_ = nullptr; }

    static RegisteredBus* Current() { return current_; }
    static EventManager::Table* CurrentTable() { return current_ ? current_->table.get() : nullptr; }

    std::shared_ptr<EventManager::Table> table;
    // Lists replaced while a raise runs over them, kept until the outermost raise is over.
    std::vector<EventTable::ListPtr> replaced;
    int raising = 0;

private:
    static inline RegisteredBus* current_ = nullptr;
};

// Marks a raise in progress; the lists replaced meanwhile live until the outermost raise ends.
class RaiseScope {
public:
    // Only ever made once a table is registered, so the bus record exists.
    RaiseScope() : bus_(*RegisteredBus::Current()) { ++bus_.raising; }
    ~RaiseScope() {
        if (--bus_.raising == 0) bus_.replaced.clear();
    }
    RaiseScope(const RaiseScope&) = delete;
    RaiseScope& operator=(const RaiseScope&) = delete;

private:
    RegisteredBus& bus_;
};

// Stores a new list under a name, keeping the old one alive if a raise may be running over it.
void Replace(EventTable::ListPtr& slot, std::shared_ptr<EventManager::HandlerList> list) {
    auto& bus = engine::Application::Current().GetService<RegisteredBus>();
    if (bus.raising > 0 && slot != nullptr) bus.replaced.push_back(std::move(slot));
    slot = std::move(list);
}

}  // namespace

EventManager::EventManager() : eventDictionary_(std::make_shared<Table>()) {}

void EventManager::Reflect(engine::Fields<EventManager>& fields) { fields.Base<engine::Behaviour>(); }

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
    Table* table = RegisteredBus::CurrentTable();
    if (table == nullptr) {
        throw engine::MissingReferenceError("No EventManager is registered: every scene that raises or hears events needs one");
    }
    return *table;
}

void EventManager::StartListening(std::string_view eventName, EventHandler listener) {
    EventTable::ListPtr& slot = RegisteredTable().FindOrAdd(eventName);
    auto grown = slot == nullptr ? std::make_shared<HandlerList>() : std::make_shared<HandlerList>(*slot);
    grown->push_back(std::move(listener));
    Replace(slot, std::move(grown));
}

void EventManager::StopListening(std::string_view eventName, const EventHandler& listener) {
    engine::Ref<EventManager> bus = Instance();
    if (!bus) return;
    EventTable::ListPtr* slot = bus->eventDictionary_->Find(eventName);
    if (slot == nullptr || *slot == nullptr) return;
    const HandlerList& current = **slot;
    auto last = std::find(current.rbegin(), current.rend(), listener);
    if (last == current.rend()) return;
    auto shrunk = std::make_shared<HandlerList>(current);
    shrunk->erase(shrunk->begin() + (std::distance(last, current.rend()) - 1));
    Replace(*slot, std::move(shrunk));
}

void EventManager::TriggerEvent(std::string_view eventName, const EventParam& eventParam) {
    EventTable::ListPtr* slot = RegisteredTable().Find(eventName);
    if (EventBusTap* tap = EventBusTap::Current()) tap->onRaise.Invoke(eventName, eventParam);
    if (slot == nullptr || *slot == nullptr || (*slot)->empty()) return;
    // The list a raise began with: handlers added or removed meanwhile do not change this raise.
    RaiseScope raise;
    const HandlerList& handlers = **slot;
    for (const EventHandler& handler : handlers) handler(eventParam);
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
