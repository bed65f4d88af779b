#pragma once

#include <map>
#include <typeinfo>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/combat/AttackType.h"
#include "game/foundation/EventHandler.h"
#include "game/hero/AttackTargetingData.h"

namespace gloam {

class PlayerCharacter;
class UserAttack;
class UserMeleeAttack;
class UserRangedAttack;
class UserAlternateAttack;
class UserSpecialAttack;

// The hero's weapons by slot and id, and the referee of one rule: at most one attack performs at a time.
// An alternate or special request may interrupt a performing melee or ranged attack; nothing else
// interrupts. Lives on a child of the hero; its weapons are its children.
class PlayerAttacksManager final : public engine::Behaviour {
public:
    using AttackTargetingData = gloam::AttackTargetingData;

    // The active weapon id of each slot, as the player state keeps it.
    class ActiveAttackIds {
    public:
        ActiveAttackIds() = default;
        ActiveAttackIds(int ranged, int melee, int alternate, int special)
            : RangedId(ranged), MeleeId(melee), AlternateId(alternate), SpecialId(special) {}

        int RangedId = 0;
        int MeleeId = 0;
        int AlternateId = 0;
        int SpecialId = 1;

        friend bool operator==(const ActiveAttackIds&, const ActiveAttackIds&) = default;
        static void Reflect(engine::Fields<ActiveAttackIds>& fields);
    };

    AttackTargetingData TargetingData;
    // While set no attack can be invoked.
    bool Disarmed = false;

    // Starts an attack of the slot; false when refused (disarmed, may not interrupt, no weapon, no resources).
    bool TryInvokeAttack(AttackType type, engine::Ref<engine::GameObject> enemyFocusObject = {},
                         engine::Ref<engine::Transform> targetTransform = {});
    // Ends the performing attack normally; with an argument only when it is that attack.
    void TryEndAttack(UserAttack* attackToEnd);
    // Aborts the performing attack (no cancel animation) unless it channels; with an argument only when it
    // is that attack.
    void TryCancelAttack(UserAttack* attackToCancel);
    // The animated cancel of the given attack when it is the performing one.
    void ForceCancelSpecificAttack(UserAttack* attack);

    UserAttack* GetPerformingAttack() const;
    UserMeleeAttack* GetActiveMelee() const;
    UserRangedAttack* GetActiveRanged() const;
    UserAlternateAttack* GetActiveAlternate() const;
    UserSpecialAttack* GetActiveSpecial() const;
    // The overriding attack when an override is on for that type, else the slot's active weapon.
    UserAttack* GetActiveAttackByType(AttackType type);
    bool ShouldOverrideAttack(AttackType type) const;
    UserAttack* GetOverridingAttack();
    void ActivateOverridingAttack(UserAttack* attack, AttackType overridenType);
    void DeactivateOverridingAttack() { _overridingAttackActive = false; }

    std::vector<UserMeleeAttack*> GetAllMeleeAttacks() const;
    std::vector<UserRangedAttack*> GetAllRangedAttacks() const;
    std::vector<UserAlternateAttack*> GetAllAlternateAttacks() const;
    std::vector<UserSpecialAttack*> GetAllSpecialAttacks() const;
    // Melee, ranged, alternate, special.
    std::vector<UserAttack*> GetAllAttacks() const;
    // The first weapon of the slot whose exact class is `type` (a subclass does not match).
    UserAttack* GetAttackByClass(AttackType attackType, const std::type_info& type) const;
    template <class T>
    T* GetAttackByClass(AttackType attackType) const {
        return dynamic_cast<T*>(GetAttackByClass(attackType, typeid(T)));
    }

    // Switches the active weapons to the player state's ids.
    void SetupAttacks();

    // Registers the weapons among its children (inactive ones too) and disables them.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    static void Reflect(engine::Fields<PlayerAttacksManager>& fields);

private:
    template <class T>
    using Slot = std::map<int, engine::Ref<T>>;

    template <class T>
    static T* Find(const Slot<T>& slot, int id);
    template <class T>
    static std::vector<T*> All(const Slot<T>& slot);
    UserAttack* ActiveOf(AttackType type) const;
    void SetSlotEnabled(bool enabled);
    void OnPlayerAttacksChanged(const EventParam&);
    void OnGameplayLoopStarted(const EventParam&);
    void Unsubscribe(UserAttack& attack);
    void RaiseAttackEvent(std::string_view name, engine::Ref<engine::GameObject> target, UserAttack& attack);

    Slot<UserMeleeAttack> _meleeAttacks;
    Slot<UserRangedAttack> _rangedAttacks;
    Slot<UserAlternateAttack> _alternateAttacks;
    Slot<UserSpecialAttack> _specialAttacks;
    int _activeMeleeId = -1;
    int _activeRangedId = -1;
    int _activeAlternateId = -1;
    int _activeSpecialId = -1;
    engine::Ref<UserAttack> _performingAttack;
    engine::Ref<PlayerCharacter> _player;
    engine::Ref<UserAttack> _overridingAttack;
    bool _overridingAttackActive = false;
    AttackType _overridenAttackType = AttackType::None;
    bool listensToLoop_ = false;
};

}  // namespace gloam
