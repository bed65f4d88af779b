/*
 * Keeps a shared table from event name to an immutable list of handlers and reaches it through
 * static calls, so callers need no pointer to a bus. Waking a bus publishes its table in a record
 * owned by the application, and listening and raising work on whatever table that record holds.
 * Adding or removing a handler puts a changed copy of the list in the table, so a raise can walk
 * its own list undisturbed. A raise first tells the tap, if one exists, then calls the handlers
 * one after another on the raiser's stack.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "game/foundation/EventHandler.h"
#include "game/foundation/EventParam.h"
#include "game/foundation/EventTable.h"
#include "game/foundation/MonoSingleton.h"

namespace gloam {

// The event bus: synchronous, keyed by the event names below. Handlers run in registration order over the
// list as it stood when the raise began; a handler that throws ends the raise and the error reaches the
// raiser. Each scene has its own bus; once it is destroyed, listening and raising go on using its table
// until the next bus registers, while stopping does nothing.
class EventManager final : public MonoSingleton<EventManager> {
public:
    using HandlerList = EventTable::HandlerList;
    using Table = EventTable;

    // Creates an empty table but publishes nothing; until PostAwake runs, static calls cannot
    // reach this table through the record.
    EventManager();

    // Without any registered bus, these two throw engine::MissingReferenceError.
    static void StartListening(std::string_view eventName, EventHandler listener);
    // Since lists are replaced and not edited, a handler may listen, stop or raise again from
    // inside its own call. With handlers A and B, if A stops B, B still runs in this raise and is
    // gone from the next. Replaced lists are held until the outermost raise ends, so nested raises
    // cannot free a list that an outer one is still walking.
    static void TriggerEvent(std::string_view eventName, const EventParam& eventParam);
    // Searches from the back and removes one registration only: stopping A on the list A, B, A
    // leaves A, B. A name or listener that is not found changes nothing. It works on the current
    // instance's own table, not on the record's, which is why it has no effect without a live bus.
    static void StopListening(std::string_view eventName, const EventHandler& listener);

    // Puts this bus's table in the application's record in place of the previous one. Handlers in
    // the earlier table are not carried over, so they no longer hear raises.
    void PostAwake() override;
    // Describes only the base fields; the table is runtime state and starts empty with each bus.
    static void Reflect(engine::Fields<EventManager>& fields);

    // The names, as they travel.
    static constexpr std::string_view GameplayLoopStarted = "GameplayLoopStarted";
    static constexpr std::string_view LevelStarted = "LevelStarted";
    static constexpr std::string_view LevelComplete = "LevelComplete";
    static constexpr std::string_view LevelFailed = "LevelFailed";
    static constexpr std::string_view LevelRetry = "LevelRetry";
    static constexpr std::string_view LastActLevelCompleted = "LastActLevelCompleted";
    static constexpr std::string_view OnGoingToNextLevel = "OnGoingToNextLevel";
    // The text differs from the constant's name. Names are matched by exact text, so use the
    // constant: a literal spelled like the identifier would be a separate event.
    static constexpr std::string_view LevelEventColliderReached = "LevelEndColliderReached";
    static constexpr std::string_view OnGameplayIsPaused = "OnGameplayIsPaused";
    static constexpr std::string_view OnGameplayIsUnpaused = "OnGameplayIsUnpaused";
    static constexpr std::string_view OnCheckpointReached = "OnCheckpointReached";
    static constexpr std::string_view OnChestOpened = "OnChestOpened";
    static constexpr std::string_view OnEncounterBarAppears = "OnEncounterBarAppears";
    static constexpr std::string_view OnEncounterBarDisappears = "OnEncounterBarDisappears";
    static constexpr std::string_view PlayerAddedCoins = "PlayerAddedCoins";
    static constexpr std::string_view PlayerAddedKeys = "PlayerAddedKeys";
    static constexpr std::string_view PlayerAddedLives = "PlayerAddedLives";
    static constexpr std::string_view PlayerSetLives = "PlayerSetLives";
    static constexpr std::string_view OnCharacterTakesPremitigateDamage = "OnCharacterTakesPremitigateDamage";
    static constexpr std::string_view OnCharacterTakesDamage = "OnCharacterTakesDamage";
    static constexpr std::string_view CharacterDeath = "CharacterDeath";
    static constexpr std::string_view CharacterIsKilled = "CharacterIsKilled";
    static constexpr std::string_view CharacterEntersCombat = "CharacterEntersCombat";
    static constexpr std::string_view CharacterExitsCombat = "CharacterExitsCombat";
    static constexpr std::string_view CharacterTeleported = "CharacterTeleported";
    static constexpr std::string_view CharacterPushedBack = "CharacterPushedBack";
    static constexpr std::string_view CharacterCollectedOrb = "CharacterCollectedOrb";
    static constexpr std::string_view CharacterWaveAttackInvoked = "CharacterWaveAttackInvoked";
    static constexpr std::string_view CharacterWaveAttackFinished = "CharacterWaveAttackFinished";
    static constexpr std::string_view CharacterDodgedAttack = "CharacterDodgedAttack";
    static constexpr std::string_view CharacterHealed = "CharacterHealed";
    // Travels with an "On" prefix that the constant lacks.
    static constexpr std::string_view CharacterSpawned = "OnCharacterSpawned";
    // Travels as "PerformsAttack", not "AttackStarted".
    static constexpr std::string_view OnPlayerCharacterAttackStarted = "OnPlayerCharacterPerformsAttack";
    static constexpr std::string_view OnPlayerCharacterAttackEnded = "OnPlayerCharacterAttackEnded";
    static constexpr std::string_view OnPlayerCharacterAttackCanceled = "OnPlayerCharacterAttackCanceled";
    static constexpr std::string_view PlayerCharacterModifiersLoaded = "PlayerCharacterModifiersLoaded";
    static constexpr std::string_view PlayerCharacterRevived = "PlayerCharacterRevived";
    static constexpr std::string_view PlayerFocusChanged = "PlayerFocusChanged";
    static constexpr std::string_view PlayerAttacksChanged = "PlayerAttacksChanged";
    static constexpr std::string_view PlayerCharacterEntersCombat = "PlayerCharacterEntersCombat";
    static constexpr std::string_view PlayerCharacterExitsCombat = "PlayerCharacterExitsCombat";
    static constexpr std::string_view PlayerDamageInflicted = "PlayerDamageInflicted";
    static constexpr std::string_view PlayerJumpOutOfPortalCompleted = "PlayerJumpOutOfPortalCompleted";
    static constexpr std::string_view DodgeRollComplete = "DodgeRollComplete";
    static constexpr std::string_view EnemySpawned = "EnemySpawned";
    static constexpr std::string_view EnemyFocused = "EnemyFocused";
    static constexpr std::string_view AllyCheckComplete = "AllyCheckComplete";
    static constexpr std::string_view FrenzyAttackDone = "FrenzyAttackDone";
    static constexpr std::string_view SnakeSpecialAttackDone = "SnakeSpecialAttackDone";
    static constexpr std::string_view SpawnObjectActivated = "SpawnObjectActivated";
    static constexpr std::string_view OnObstacleTakesPremitigateDamage = "OnObstacleTakesPremitigateDamage";
    static constexpr std::string_view OnObstacleTakesDamage = "OnObstacleTakesDamage";
    static constexpr std::string_view ObjectBroken = "ObjectBroken";
    static constexpr std::string_view OnPlayerPickedUpCollectable = "OnPlayerPickedUpCollectable";
    static constexpr std::string_view OnCollectableExpired = "OnCollectableExpired";
    static constexpr std::string_view OnBuffApplied = "OnBuffApplied";
    static constexpr std::string_view OnBuffExpired = "OnBuffExpired";
    static constexpr std::string_view OnDebuffApplied = "OnDebuffApplied";
    static constexpr std::string_view OnDebuffExpired = "OnDebuffExpired";
    static constexpr std::string_view TimelineStarted = "TimelineStarted";
    static constexpr std::string_view TimelineStopped = "TimelineStopped";
    static constexpr std::string_view TimelinePaused = "TimelinePaused";
    static constexpr std::string_view OnLastWaveCleared = "OnLastWaveCleared";
    static constexpr std::string_view WaveCleared = "WaveCleared";
    static constexpr std::string_view OnWaveSpawnActivated = "OnWaveSpawnActivated";
    // AllEventNames is filled by hand in its definition, so a name added here must be added there
    // too, at the same position.
    static constexpr std::string_view OnWaveEnemyKilled = "OnWaveEnemyKilled";

    // Every name above, in declaration order.
    static const std::vector<std::string_view>& AllEventNames();

private:
    // With no current instance it first tries to register the scene's bus, then takes the table
    // from the record, which may belong to a destroyed bus. It throws only if there is still no
    // table.
    static Table& RegisteredTable();
    // Registers the first bus found that is neither destroyed nor registered already, then stops.
    // Finding none is no error here; the caller checks for a table afterwards.
    static void RegisterBusOfThisScene();

    // Shared with the application's record, so the table outlives this bus until another bus
    // publishes its own.
    std::shared_ptr<Table> eventDictionary_;
};

}  // namespace gloam
