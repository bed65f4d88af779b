/*
 * Runs a three-stage boss fight as one state machine. Stage 1 alternates waves and rests; a hit
 * that takes health below the stage's threshold leads to stageChange, where NextStage raises
 * currentStage. The boss then spawns assistants and reappears shielded. Spawn and death events
 * maintain _assistantSnakes, and once none is left CharacterDeath sets shieldBroken, which brings
 * on the shield break and then solo waves with rests. The flags thresholdChange and shieldBroken
 * carry these events into the transitions, while Update and TakeDamage feed the rest timer.
 */
#include "game/enemies/SnakeBossCharacter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/timeline/Sequencer.h"
#include "engine/timeline/TimelineAsset.h"
#include "game/enemies/CurrentStateQuery.h"
#include "game/enemies/EnvironmentShield.h"
#include "game/enemies/IdleState.h"
#include "game/enemies/RangedAttackInWavesState.h"
#include "game/enemies/ShowHideState.h"
#include "game/enemies/SnakeBossAssistantCharacter.h"
#include "game/enemies/SpawnPrefabState.h"
#include "game/enemies/StayState.h"
#include "game/enemies/TakeDamageState.h"
#include "game/enemies/TriggerTimelineState.h"
#include "game/enemies/WaitForTimelineState.h"
#include "game/enemies/WaveAttackController.h"
#include "game/foundation/EventManager.h"

namespace gloam {
namespace {

// Starting and stopping to listen both build their handlers here, so the two name the same object
// and method.
EventHandler Bound(SnakeBossCharacter& boss, void (SnakeBossCharacter::*method)(const EventParam&)) {
    return EventHandler::Bind(boss, method);
}

// Throws on an empty reference and names the field, so a setup error points at what to fill in.
template <class T>
void Require(const engine::Ref<T>& reference, const char* field) {
    if (!reference) throw std::invalid_argument(std::string("SnakeBossCharacter needs its ") + field);
}

}  // namespace

// Must run before the states are made, since they take the wave controllers by dereferencing these
// references. Checks go in order, so only the first missing item is reported.
void SnakeBossCharacter::RequireSetUp() const {
    if (sideHoles.size() < 2 || !sideHoles[0] || !sideHoles[1]) {
        throw std::invalid_argument("SnakeBossCharacter needs two sideHoles for its assistants, has " +
                                    std::to_string(std::count_if(sideHoles.begin(), sideHoles.end(), [](const auto& hole) { return bool(hole); })));
    }
    Require(waveControllerStage1, "waveControllerStage1");
    Require(waveControllerStage2, "waveControllerStage2");
    Require(waveControllerStage2Solo, "waveControllerStage2Solo");
    Require(waveControllerStage3, "waveControllerStage3");
    Require(waveControllerStage3Solo, "waveControllerStage3Solo");
    Require(assistantPrefabStage2, "assistantPrefabStage2");
    Require(assistantPrefabStage3_1, "assistantPrefabStage3_1");
    Require(assistantPrefabStage3_2, "assistantPrefabStage3_2");
    Require(shield, "shield");
}

// An intro whose player cannot play would keep the boss hidden for ever.
bool SnakeBossCharacter::PlaysIntro() const {
    // Every condition must hold, from an active object to an enabled player with a clip; otherwise
    // the machine goes from hidden straight to the initial wait.
    engine::GameObject* timeline = startTimeline.Get();
    if (timeline == nullptr || !timeline->activeInHierarchy()) return false;
    const auto* player = timeline->GetComponent<engine::Sequencer>();
    return player != nullptr && player->enabled() && player->clip != nullptr;
}

void SnakeBossCharacter::SetupStateMachine() {
    RequireSetUp();
    // Indexed by currentStage, in percent of full health. Stage 1 ends below the stage 2 threshold
    // and stage 2 below the stage 3 one; the closing -1 can't be undercut by a share of zero or
    // more, so stage 3 is the last.
    stageThresholds = {101.0f, stage2HpThresholdPct, stage3HpThresholdPct, -1.0f};
    std::vector<engine::Ref<engine::Collider>> colliders;
    // The same list goes to the hiding and the showing states, so what hidden switches off, appear
    // switches on again.
    for (engine::Collider* collider : gameObject().GetComponents<engine::Collider>()) colliders.emplace_back(collider);
    gloam::StateMachine& machine = StateMachine;

    auto& hidden = machine.Make<ShowHideState>(*this, false, colliders, 0.0f);
    auto& cutscene = machine.Make<TriggerTimelineState>(*this, startTimeline, [this] { return &transform(); },
                                                        [this] { return PlayerTransform(); });
    auto& cutsceneWait = machine.Make<WaitForTimelineState>(*this, startTimeline);
    auto& initialWait = machine.Make<StayState>(*this, initialDelayTime);
    // The first appearance drops the shield, while the return after a stage change raises it.
    auto& appear = machine.Make<ShowHideState>(*this, true, colliders, 0.0f, [this] { shield->SetActive(false); });
    auto& reappearShielded = machine.Make<ShowHideState>(*this, true, colliders, 0.0f, [this] { shield->SetActive(true); });
    auto& stage1Waves = machine.Make<RangedAttackInWavesState>(*this, *waveControllerStage1);
    auto& stage2Waves = machine.Make<RangedAttackInWavesState>(*this, *waveControllerStage2);
    auto& stage2SoloWaves = machine.Make<RangedAttackInWavesState>(*this, *waveControllerStage2Solo);
    auto& stage3Waves = machine.Make<RangedAttackInWavesState>(*this, *waveControllerStage3);
    auto& stage3SoloWaves = machine.Make<RangedAttackInWavesState>(*this, *waveControllerStage3Solo);
    auto& tired = machine.Make<TiredState>(*this, true);
    auto& hitReaction = machine.Make<TakeDamageState>(*this, takeDamageTime, true);
    auto& stageChange = machine.Make<ThresholdTakeDamageState>(*this, takeDamageTime, [this] { NextStage(); });
    auto& shieldBreak = machine.Make<ShieldBreakState>(*this, shieldBreakTime, [this] { ShieldBreakConsume(); });
    // Gives a function that looks the hole up when it is called, with the index copied so it
    // outlives this setup.
    auto hole = [this](std::size_t index) { return [this, index] { return sideHoles[index].Get(); }; };
    auto& stage2SpawnWait = machine.Make<StayState>(*this, stage2AssistantSpawnDelay);
    auto& stage2Spawn = machine.Make<SpawnPrefabState>(*this, assistantPrefabStage2, hole(0));
    // Both delays are configured from the stage change, so the second wait is only the difference:
    // spawning at 2 and reappearing at 5 leaves 3 to wait. Stage 3 chains its three delays the
    // same way.
    auto& stage2ReappearWait = machine.Make<StayState>(*this, stage2ReappearDelay - stage2AssistantSpawnDelay);
    auto& stage3FirstSpawnWait = machine.Make<StayState>(*this, stage3Assistant1SpawnDelay);
    auto& stage3FirstSpawn = machine.Make<SpawnPrefabState>(*this, assistantPrefabStage3_1, hole(1));
    auto& stage3SecondSpawnWait = machine.Make<StayState>(*this, stage3Assistant2SpawnDelay - stage3Assistant1SpawnDelay);
    auto& stage3SecondSpawn = machine.Make<SpawnPrefabState>(*this, assistantPrefabStage3_2, hole(0));
    auto& stage3ReappearWait = machine.Make<StayState>(*this, stage3ReappearDelay - stage3Assistant2SpawnDelay);
    // Shielded waves are separated by this fixed pause instead of a tired rest.
    auto& stage2Pause = machine.Make<StayState>(*this, 1.0f);
    auto& stage3Pause = machine.Make<StayState>(*this, 1.0f);
    _rest.ZeroTimers();

    // The queries ask whichever state is current, so one of them serves all states of its type.
    auto showHideComplete = CurrentStateQuery(*this, &ShowHideState::Complete);
    auto timelineStarted = CurrentStateQuery(*this, &TriggerTimelineState::TimelineStarted);
    auto timelineWaitDone = CurrentStateQuery(*this, &WaitForTimelineState::WaitDone);
    auto waitDone = [this] { return CurrentStayDone(); };
    auto waveDone = CurrentStateQuery(*this, &RangedAttackInWavesState::AttackFinished);
    auto spawnDone = CurrentStateQuery(*this, &SpawnPrefabState::SpawnDone);
    auto idleTimerDone = [this] { return IdleTimerDone(); };
    auto damageTaken = [this] { return Interruptible && DamageTaken; };
    auto unlocked = [this] { return !MovementLock() && !PushbackActive; };
    auto stage = [this](int number) { return [this, number] { return currentStage == number; }; };
    // Takes and captures both conditions by value, because the transitions keep using them after
    // this method's locals are gone.
    auto both = [](auto a, auto b) { return [a, b] { return a() && b(); }; };
    // Into stage 2's or stage 3's own state once `condition` holds, by the stage the boss is in.
    auto byStage = [&](IState& from, IState& stage2, IState& stage3, auto condition) {
        At(from, stage2, both(condition, stage(2)));
        At(from, stage3, both(condition, stage(3)));
    };
    // A wait, then an assistant spawned, then on to `next`.
    auto spawnAfter = [&](IState& wait, IState& spawn, IState& next) {
        At(wait, spawn, waitDone);
        At(spawn, next, spawnDone);
    };
    // Waves with a pause after each.
    auto pausedWaves = [&](IState& waves, IState& pause) {
        At(waves, pause, waveDone);
        At(pause, waves, waitDone);
    };

    // Only the exit from hidden differs; both routes meet at initialWait.
    if (PlaysIntro()) {
        At(hidden, cutscene, showHideComplete);
        At(cutscene, cutsceneWait, timelineStarted);
    } else {
        At(hidden, initialWait, showHideComplete);
    }
    At(cutsceneWait, initialWait, timelineWaitDone);
    At(initialWait, appear, waitDone);
    At(appear, stage1Waves, showHideComplete);
    At(stage1Waves, tired, waveDone);
    // Rest leads back to the waves of the current stage: the shared ones in stage 1, the solo ones
    // in stages 2 and 3.
    At(tired, stage1Waves, both(idleTimerDone, stage(1)));
    byStage(tired, stage2SoloWaves, stage3SoloWaves, idleTimerDone);
    At(tired, hitReaction, damageTaken);
    At(hitReaction, tired, unlocked);
    // These exits test nothing but the stage, so NextStage must have run before they are
    // evaluated. Otherwise a boss coming from stage 2 would still match the first one and repeat
    // that stage's spawn.
    At(stageChange, stage2SpawnWait, stage(2));
    At(stageChange, stage3FirstSpawnWait, stage(3));
    spawnAfter(stage2SpawnWait, stage2Spawn, stage2ReappearWait);
    At(stage2ReappearWait, reappearShielded, waitDone);
    spawnAfter(stage3FirstSpawnWait, stage3FirstSpawn, stage3SecondSpawnWait);
    spawnAfter(stage3SecondSpawnWait, stage3SecondSpawn, stage3ReappearWait);
    At(stage3ReappearWait, reappearShielded, waitDone);
    byStage(reappearShielded, stage2Waves, stage3Waves, showHideComplete);
    pausedWaves(stage2Waves, stage2Pause);
    pausedWaves(stage3Waves, stage3Pause);
    // Once the shield is broken, the stage goes on with its solo waves, and these end in a rest
    // rather than a pause.
    byStage(shieldBreak, stage2SoloWaves, stage3SoloWaves, waitDone);
    At(stage2SoloWaves, tired, waveDone);
    At(stage3SoloWaves, tired, waveDone);
    // Needs an interruptible boss as well as a crossed threshold. NextStage clears
    // thresholdChange, so one crossing does not raise the stage twice.
    machine.AddAnyTransition(stageChange, [this, damageTaken] { return damageTaken() && thresholdChange; });
    // Holds from any state until ShieldBreakConsume clears the flag.
    machine.AddAnyTransition(shieldBreak, [this] { return shieldBroken; });
    machine.SetState(hidden);
}

void SnakeBossCharacter::Update() {
    EnemyCharacter::Update();
    // A hit reaction keeps the rest running; every state outside these two types resets it.
    if (CurrentAs<TiredState>() == nullptr && CurrentAs<TakeDamageState>() == nullptr) {
        _rest.ZeroTimers();
        return;
    }
    _rest.CountRest(engine::Time::deltaTime());
}

void SnakeBossCharacter::TakeDamage(std::shared_ptr<Damage> dmg, std::optional<PushbackData> pushbackData, float xpGainMultiplier) {
    EnemyCharacter::TakeDamage(dmg, pushbackData, xpGainMultiplier);
    const float most = hitPoints.maxValue();
    // Health as a percentage: 45 of 60 gives 75. A maximum of zero counts as 0 percent and avoids
    // the division.
    const float share = most > 0.0f ? hitPoints.currentValue() / most * 100.0f : 0.0f;
    // The clamp keeps the index within the four thresholds, and the size check below guards the
    // lookup as well.
    const std::size_t stage = static_cast<std::size_t>(std::clamp(currentStage, 0, 3));
    thresholdChange = stage < stageThresholds.size() && share < stageThresholds[stage];
    // A hit that crosses a threshold is not reported to the rest timer, since the boss is about to
    // leave its rest for the stage change.
    if (!thresholdChange && CurrentAs<IdleState>() != nullptr) _rest.HitWhileResting();
}

void SnakeBossCharacter::NextStage() {
    // Stays set through the spawning and the shielded waves, until ShieldBreakConsume lifts it.
    Invulnerable = true;
    currentStage += 1;
    thresholdChange = false;
    // Empties the list before the new stage's assistants are spawned, so leftovers can't hold up
    // the next shield break.
    _assistantSnakes.clear();
}

void SnakeBossCharacter::ShieldBreakConsume() {
    // Clearing the flag ends the any-state transition; left set, it would keep calling for the
    // shield break.
    shieldBroken = false;
    if (EnvironmentShield* environmentShield = shield.Get()) environmentShield->SetActive(false);
    Invulnerable = false;
}

void SnakeBossCharacter::HookToOtherEnemyEvents() {
    // The base hooks are kept, and the two listeners added here are the ones
    // UnhookOtherEnemyEvents removes.
    EnemyCharacter::HookToOtherEnemyEvents();
    EventManager::StartListening(EventManager::CharacterDeath, Bound(*this, &SnakeBossCharacter::CharacterDeath));
    EventManager::StartListening(EventManager::EnemySpawned, Bound(*this, &SnakeBossCharacter::EnemySpawned));
}

void SnakeBossCharacter::UnhookOtherEnemyEvents() {
    EnemyCharacter::UnhookOtherEnemyEvents();
    EventManager::StopListening(EventManager::CharacterDeath, Bound(*this, &SnakeBossCharacter::CharacterDeath));
    EventManager::StopListening(EventManager::EnemySpawned, Bound(*this, &SnakeBossCharacter::EnemySpawned));
}

void SnakeBossCharacter::EnemySpawned(const EventParam& param) {
    // Spawn events come from other spawners too; only those this boss caused add to its
    // assistants.
    if (param.EventOrigin().Get() != &gameObject()) return;
    if (param.EventTarget()) _assistantSnakes.push_back(param.EventTarget());
}

void SnakeBossCharacter::CharacterDeath(const EventParam& param) {
    engine::GameObject* dying = param.EventOrigin().Get();
    // Deaths of other characters are ignored, so they can't break the shield.
    if (dying == nullptr || dying->GetComponent<SnakeBossAssistantCharacter>() == nullptr) return;
    // The dying assistant is taken out first because its object may still be active and would
    // count as left. Entries already destroyed or inactive stay listed but don't count below.
    std::erase_if(_assistantSnakes, [dying](const auto& assistant) { return assistant.Get() == dying; });
    const bool anyLeft = std::any_of(_assistantSnakes.begin(), _assistantSnakes.end(), [](const auto& assistant) {
        engine::GameObject* live = assistant.Get();
        return live != nullptr && live->activeInHierarchy();
    });
    if (anyLeft) return;
    _rest.NewTurn();
    // Only raises the flag; the machine makes the change of state when it next evaluates its
    // transitions.
    shieldBroken = true;
}

void SnakeBossCharacter::Reflect(engine::Fields<SnakeBossCharacter>& fields) {
    // Registers the boss base's fields first, then this class's own.
    fields.Base<BossCharacter>();
    fields.Field("takeDamageTime", &SnakeBossCharacter::takeDamageTime);
    fields.Field("shieldBreakTime", &SnakeBossCharacter::shieldBreakTime);
    fields.Field("waveControllerStage1", &SnakeBossCharacter::waveControllerStage1);
    fields.Field("waveControllerStage2", &SnakeBossCharacter::waveControllerStage2);
    fields.Field("waveControllerStage2Solo", &SnakeBossCharacter::waveControllerStage2Solo);
    fields.Field("waveControllerStage3", &SnakeBossCharacter::waveControllerStage3);
    fields.Field("waveControllerStage3Solo", &SnakeBossCharacter::waveControllerStage3Solo);
    fields.Field("idleWaitMaxTime", &SnakeBossCharacter::idleWaitMaxTime);
    fields.Field("allowDamageMaxTime", &SnakeBossCharacter::allowDamageMaxTime);
    fields.Field("sideHoles", &SnakeBossCharacter::sideHoles);
    fields.Field("assistantPrefabStage2", &SnakeBossCharacter::assistantPrefabStage2);
    fields.Field("assistantPrefabStage3_1", &SnakeBossCharacter::assistantPrefabStage3_1);
    fields.Field("assistantPrefabStage3_2", &SnakeBossCharacter::assistantPrefabStage3_2);
    fields.Field("shield", &SnakeBossCharacter::shield);
    fields.Field("initialDelayTime", &SnakeBossCharacter::initialDelayTime);
    fields.Field("stage2HpThresholdPct", &SnakeBossCharacter::stage2HpThresholdPct);
    fields.Field("stage3HpThresholdPct", &SnakeBossCharacter::stage3HpThresholdPct);
    fields.Field("stage2AssistantSpawnDelay", &SnakeBossCharacter::stage2AssistantSpawnDelay);
    fields.Field("stage2ReappearDelay", &SnakeBossCharacter::stage2ReappearDelay);
    fields.Field("stage3Assistant1SpawnDelay", &SnakeBossCharacter::stage3Assistant1SpawnDelay);
    fields.Field("stage3Assistant2SpawnDelay", &SnakeBossCharacter::stage3Assistant2SpawnDelay);
    fields.Field("stage3ReappearDelay", &SnakeBossCharacter::stage3ReappearDelay);
    fields.Field("startTimeline", &SnakeBossCharacter::startTimeline);
}

}  // namespace gloam
