/*
 * Decides which weapon is enabled in each slot and which attack is running. Awake collects the
 * weapons by id, and SetupAttacks later enables those the player state names. TryInvokeAttack
 * checks a request, ends the running attack and starts the new one; Update then drives it until
 * its completed or canceled signal comes back to TryEndAttack or TryCancelAttack. The running
 * attack is held in _performingAttack, which those methods share, and each start, end and cancel
 * is announced through the event manager.
 */
#include "game/hero/PlayerAttacksManager.h"

#include <string>

#include "engine/assets/Reflection.h"
#include "game/combat/AttackTypeCrosstable.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GRLogger.h"
#include "game/hero/PlayerCharacter.h"
#include "game/hero/UserAlternateAttack.h"
#include "game/hero/UserMeleeAttack.h"
#include "game/hero/UserRangedAttack.h"
#include "game/hero/UserSpecialAttack.h"
#include "game/input/IPlayerInputHandler.h"
#include "game/progression/PlayerState.h"

namespace gloam {
namespace {

// Two weapons with the same AttackID share one key: the later one found replaces the earlier,
// which stays disabled and can no longer be looked up. All start disabled so that SetSlotEnabled
// alone decides which come on.
template <class T>
void Register(std::map<int, engine::Ref<T>>& slot, const engine::GameObject& root) {
    for (T* weapon : root.GetComponentsInChildren<T>(true)) {
        slot[weapon->AttackID] = weapon;
        weapon->SetEnabled(false);
    }
}

// An unknown id or a destroyed weapon is passed over, which lets the initial id of -1 go through
// before the first setup.
template <class T>
void Switch(const std::map<int, engine::Ref<T>>& slot, int id, bool enabled) {
    auto found = slot.find(id);
    if (found == slot.end()) return;
    if (T* weapon = found->second.Get()) weapon->SetEnabled(enabled);
}

}  // namespace

template <class T>
T* PlayerAttacksManager::Find(const Slot<T>& slot, int id) {
    auto found = slot.find(id);
    return found == slot.end() ? nullptr : found->second.Get();
}

// The map is ordered by key, so the weapons come out by ascending id, without those destroyed
// since Awake.
template <class T>
std::vector<T*> PlayerAttacksManager::All(const Slot<T>& slot) {
    std::vector<T*> all;
    for (const auto& [id, weapon] : slot) {
        if (T* live = weapon.Get()) all.push_back(live);
    }
    return all;
}

void PlayerAttacksManager::Awake() {
    _player = GetComponentInParent<PlayerCharacter>(true);
    TargetingData = {};
    Register(_meleeAttacks, gameObject());
    Register(_rangedAttacks, gameObject());
    Register(_alternateAttacks, gameObject());
    Register(_specialAttacks, gameObject());
}

// Attack changes are heard only while this component is enabled. The same object and method are
// bound again in OnDisable to take the handler off.
void PlayerAttacksManager::OnEnable() {
    EventManager::StartListening(EventManager::PlayerAttacksChanged, EventHandler::Bind(*this, &PlayerAttacksManager::OnPlayerAttacksChanged));
}

void PlayerAttacksManager::OnDisable() {
    EventManager::StopListening(EventManager::PlayerAttacksChanged, EventHandler::Bind(*this, &PlayerAttacksManager::OnPlayerAttacksChanged));
}

// The loop listener is added in SetupAttacks rather than OnEnable, so it outlasts disabling and
// has to be removed here; the flag tells whether it was ever added.
void PlayerAttacksManager::OnDestroy() {
    if (!listensToLoop_) return;
    EventManager::StopListening(EventManager::GameplayLoopStarted, EventHandler::Bind(*this, &PlayerAttacksManager::OnGameplayLoopStarted));
}

void PlayerAttacksManager::Update() {
    if (UserAttack* performing = _performingAttack.Get()) performing->MidAttack();
}

void PlayerAttacksManager::SetSlotEnabled(bool enabled) {
    Switch(_meleeAttacks, _activeMeleeId, enabled);
    Switch(_rangedAttacks, _activeRangedId, enabled);
    Switch(_alternateAttacks, _activeAlternateId, enabled);
    Switch(_specialAttacks, _activeSpecialId, enabled);
}

void PlayerAttacksManager::SetupAttacks() {
    // The old weapons must go off before the ids are overwritten, since SetSlotEnabled finds them
    // by those ids.
    SetSlotEnabled(false);
    // Without a player state the defaults apply: id 0 for melee, ranged and alternate, 1 for
    // special.
    ActiveAttackIds ids;
    if (PlayerState* state = PlayerState::Instance().Get()) ids = state->ActiveAttackIds();
    _activeMeleeId = ids.MeleeId;
    _activeRangedId = ids.RangedId;
    _activeAlternateId = ids.AlternateId;
    _activeSpecialId = ids.SpecialId;
    SetSlotEnabled(true);
    // SetupAttacks runs again on each attack change, so the flag keeps the loop listener from
    // being added twice.
    if (listensToLoop_) return;
    listensToLoop_ = true;
    EventManager::StartListening(EventManager::GameplayLoopStarted, EventHandler::Bind(*this, &PlayerAttacksManager::OnGameplayLoopStarted));
}

void PlayerAttacksManager::OnPlayerAttacksChanged(const EventParam&) { SetupAttacks(); }

// Hold and tap input are switched on or off together, depending on whether the active special id
// leads to a live weapon.
void PlayerAttacksManager::OnGameplayLoopStarted(const EventParam&) {
    PlayerCharacter* hero = _player.Get();
    IPlayerInputHandler* handler = hero != nullptr ? hero->ActiveInputHandler() : nullptr;
    if (handler == nullptr) return;
    const bool hasSpecial = Find(_specialAttacks, _activeSpecialId) != nullptr;
    handler->SetHoldEnabled(hasSpecial);
    handler->SetTapEnabled(hasSpecial);
}

// All refusals come before TryEndAttack, so a refused request leaves the running attack going. The
// interrupt check uses the requested type, even if an override then supplies a weapon of another
// type.
bool PlayerAttacksManager::TryInvokeAttack(AttackType type, engine::Ref<engine::GameObject> enemyFocusObject,
                                           engine::Ref<engine::Transform> targetTransform) {
    UserAttack* performing = _performingAttack.Get();
    if (Disarmed) return false;
    // Made before its hero, the manager may have found none when it woke.
    if (!_player) _player = GetComponentInParent<PlayerCharacter>(true);
    if (PlayerCharacter* hero = _player.Get(); hero != nullptr && hero->IsDead()) return false;
    if (performing != nullptr && !AttackTypeCrosstable::CanInterrupt(performing->attackType, type)) return false;
    // Cleared before the lookup because GetActiveAttackByType may set it to true for an overriding
    // alternate attack; clearing it afterwards would lose that.
    TargetingData.isAutoAlternate = false;
    UserAttack* attack = GetActiveAttackByType(type);
    // Lack of resources refuses the request only if the weapon asks to be skipped then; otherwise
    // it starts all the same.
    if (attack == nullptr || (!attack->HasResources() && attack->SkipIfNoResources())) return false;
    GRLogger::Warning("Invoking attack - " + std::string(ToString(type)));
    // Null means whichever attack is running. This must come before the assignment below, or it
    // would end the new attack instead of the old one.
    TryEndAttack(nullptr);
    _performingAttack = attack;
    TargetingData.targetObject = enemyFocusObject;
    TargetingData.targetTransform = targetTransform;
    attack->PreAttack(TargetingData);
    // Added after PreAttack, so the manager hears a completion or cancel raised from here on.
    // Unsubscribe removes both when the attack stops, so a weapon used again does not pile up
    // handlers.
    attack->attackCompleted.Add(Handler<UserAttack*>::Bind(*this, &PlayerAttacksManager::TryEndAttack));
    attack->attackCanceled.Add(Handler<UserAttack*>::Bind(*this, &PlayerAttacksManager::TryCancelAttack));
    RaiseAttackEvent(EventManager::OnPlayerCharacterAttackStarted, enemyFocusObject, *attack);
    return true;
}

void PlayerAttacksManager::Unsubscribe(UserAttack& attack) {
    attack.attackCompleted.Remove(Handler<UserAttack*>::Bind(*this, &PlayerAttacksManager::TryEndAttack));
    attack.attackCanceled.Remove(Handler<UserAttack*>::Bind(*this, &PlayerAttacksManager::TryCancelAttack));
}

// Unsubscribing first keeps a signal raised during PostAttack from coming back here. The reference
// is cleared last, so PostAttack and the listeners of the ended event still find this attack
// through GetPerformingAttack.
void PlayerAttacksManager::TryEndAttack(UserAttack* attackToEnd) {
    UserAttack* performing = _performingAttack.Get();
    if (performing == nullptr || (attackToEnd != nullptr && attackToEnd != performing)) return;
    GRLogger::Warning("Ending attack - " + std::string(ToString(performing->attackType)));
    Unsubscribe(*performing);
    performing->PostAttack();
    RaiseAttackEvent(EventManager::OnPlayerCharacterAttackEnded, {}, *performing);
    _performingAttack.Reset();
}

void PlayerAttacksManager::TryCancelAttack(UserAttack* attackToCancel) {
    UserAttack* performing = _performingAttack.Get();
    if (performing == nullptr || (attackToCancel != nullptr && attackToCancel != performing)) return;
    // A channeling attack keeps its handlers and stays the performing one, so it can still
    // complete later. TryEndAttack has no such check, so an allowed interruption does stop it.
    if (performing->isChanneling) return;
    GRLogger::Warning("Canceling attack - " + std::string(ToString(performing->attackType)));
    Unsubscribe(*performing);
    performing->PostAttack();
    RaiseAttackEvent(EventManager::OnPlayerCharacterAttackCanceled, {}, *performing);
    _performingAttack.Reset();
}

// The manager's own state is not changed here; _performingAttack is cleared once the attack's
// signal, or another request, reaches TryEndAttack or TryCancelAttack.
void PlayerAttacksManager::ForceCancelSpecificAttack(UserAttack* attack) {
    if (attack != nullptr && attack == _performingAttack.Get()) attack->CancelAttack();
}

// The origin is the hero, or empty if none was found. The target is the focused enemy for a start
// and empty for an end or cancel.
void PlayerAttacksManager::RaiseAttackEvent(std::string_view name, engine::Ref<engine::GameObject> target, UserAttack& attack) {
    PlayerCharacter* hero = _player.Get();
    engine::Ref<engine::GameObject> origin = hero != nullptr ? &hero->gameObject() : nullptr;
    EventManager::TriggerEvent(name, EventParam(origin, target, engine::Ref<UserAttack>(&attack)));
}

UserAttack* PlayerAttacksManager::GetPerformingAttack() const { return _performingAttack.Get(); }
UserMeleeAttack* PlayerAttacksManager::GetActiveMelee() const { return Find(_meleeAttacks, _activeMeleeId); }
UserRangedAttack* PlayerAttacksManager::GetActiveRanged() const { return Find(_rangedAttacks, _activeRangedId); }
UserAlternateAttack* PlayerAttacksManager::GetActiveAlternate() const { return Find(_alternateAttacks, _activeAlternateId); }
UserSpecialAttack* PlayerAttacksManager::GetActiveSpecial() const { return Find(_specialAttacks, _activeSpecialId); }

// A type without a slot, such as Ability, gives null, which TryInvokeAttack treats as a refusal.
UserAttack* PlayerAttacksManager::ActiveOf(AttackType type) const {
    switch (type) {
        case AttackType::Melee: return GetActiveMelee();
        case AttackType::Ranged: return GetActiveRanged();
        case AttackType::Alternate: return GetActiveAlternate();
        case AttackType::Special: return GetActiveSpecial();
        default: return nullptr;
    }
}

bool PlayerAttacksManager::ShouldOverrideAttack(AttackType type) const {
    return _overridingAttackActive && type == _overridenAttackType;
}

// More than a getter: if a melee request is overridden by an alternate attack, this sets
// isAutoAlternate, and so does a call from outside TryInvokeAttack. A destroyed override gives
// null, with no fall back to the slot's own weapon.
UserAttack* PlayerAttacksManager::GetOverridingAttack() {
    UserAttack* overriding = _overridingAttack.Get();
    if (overriding != nullptr && overriding->attackType == AttackType::Alternate) TargetingData.isAutoAlternate = true;
    return overriding;
}

UserAttack* PlayerAttacksManager::GetActiveAttackByType(AttackType type) {
    if (ShouldOverrideAttack(type)) return GetOverridingAttack();
    return ActiveOf(type);
}

// There is room for one override, so a second call replaces the first, even for another type.
// Deactivating only drops the flag; the attack and type stay stored but are ignored.
void PlayerAttacksManager::ActivateOverridingAttack(UserAttack* attack, AttackType overridenType) {
    _overridingAttack = attack;
    _overridenAttackType = overridenType;
    _overridingAttackActive = true;
}

std::vector<UserMeleeAttack*> PlayerAttacksManager::GetAllMeleeAttacks() const { return All(_meleeAttacks); }
std::vector<UserRangedAttack*> PlayerAttacksManager::GetAllRangedAttacks() const { return All(_rangedAttacks); }
std::vector<UserAlternateAttack*> PlayerAttacksManager::GetAllAlternateAttacks() const { return All(_alternateAttacks); }
std::vector<UserSpecialAttack*> PlayerAttacksManager::GetAllSpecialAttacks() const { return All(_specialAttacks); }

std::vector<UserAttack*> PlayerAttacksManager::GetAllAttacks() const {
    std::vector<UserAttack*> all;
    for (UserAttack* weapon : GetAllMeleeAttacks()) all.push_back(weapon);
    for (UserAttack* weapon : GetAllRangedAttacks()) all.push_back(weapon);
    for (UserAttack* weapon : GetAllAlternateAttacks()) all.push_back(weapon);
    for (UserAttack* weapon : GetAllSpecialAttacks()) all.push_back(weapon);
    return all;
}

UserAttack* PlayerAttacksManager::GetAttackByClass(AttackType attackType, const std::type_info& type) const {
    std::vector<UserAttack*> weapons;
    switch (attackType) {
        case AttackType::Melee: for (auto* w : GetAllMeleeAttacks()) weapons.push_back(w); break;
        case AttackType::Ranged: for (auto* w : GetAllRangedAttacks()) weapons.push_back(w); break;
        case AttackType::Alternate: for (auto* w : GetAllAlternateAttacks()) weapons.push_back(w); break;
        case AttackType::Special: for (auto* w : GetAllSpecialAttacks()) weapons.push_back(w); break;
        default: return nullptr;
    }
    // typeid on the dereferenced pointer gives the weapon's runtime class. If several weapons
    // share that class, the one with the lowest id wins.
    for (UserAttack* weapon : weapons) {
        if (typeid(*weapon) == type) return weapon;
    }
    return nullptr;
}

void PlayerAttacksManager::ActiveAttackIds::Reflect(engine::Fields<ActiveAttackIds>& fields) {
    fields.Field("RangedId", &ActiveAttackIds::RangedId);
    fields.Field("MeleeId", &ActiveAttackIds::MeleeId);
    fields.Field("AlternateId", &ActiveAttackIds::AlternateId);
    fields.Field("SpecialId", &ActiveAttackIds::SpecialId);
}

// The weapon maps and active ids are left out because Awake and SetupAttacks rebuild them at run
// time.
void PlayerAttacksManager::Reflect(engine::Fields<PlayerAttacksManager>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("Disarmed", &PlayerAttacksManager::Disarmed);
}

}  // namespace gloam
