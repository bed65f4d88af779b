#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "game/foundation/EventParam.h"

namespace gloam {

class BreakableObject;
class Character;
class UserMeleeAttack;

// Keeps one focus: the enemy or breakable object its owner aims at. Every frame the enabled module either
// keeps its focus or searches again for the best target in clear line of sight.
class TargetingModuleBase : public engine::Behaviour {
public:
    // Shared by reference; a search that sets a focus makes a new one.
    class Focus {
    public:
        Focus(engine::Ref<engine::GameObject> focusObject, float focusDistance, float focusHeight, bool isBreakableObject)
            : FocusDistance(focusDistance), focusObject_(focusObject), focusHeight_(focusHeight), isBreakable_(isBreakableObject) {}

        float FocusDistance;

        engine::GameObject* FocusObject() const { return focusObject_.Get(); }
        float FocusHeight() const { return focusHeight_; }
        bool IsBreakableObject() const { return isBreakable_; }
        void UpdateDistance(float newDistance) { FocusDistance = newDistance; }

    private:
        engine::Ref<engine::GameObject> focusObject_;
        float focusHeight_;
        bool isBreakable_;
    };

    // Radius of every line-of-sight sphere cast.
    float lineOfSightThickness = 0.3f;
    int lineOfSightLayerMask = engine::Physics::DefaultRaycastLayers;
    // Layers whose first hit lets the current focus stand.
    int retargetingIgnoreLayer = 0;
    // Degrees; read by the hero's touch decision.
    float maxTargetingAngleOffset = 20.0f;
    // Seconds; read by the hero's predicted extra target distance.
    float enemyMovementTime = 0.1f;
    // Forces a new search on the next update.
    bool FocusDirty = false;
    bool IsPaused = false;
    // Held by the keyboard-and-gamepad handler while its lock-target action is held.
    bool TargetLocked = false;

    virtual std::shared_ptr<Focus> CurrentFocus() { return _currentFocus; }
    virtual void SetCurrentFocus(std::shared_ptr<Focus> focus) { _currentFocus = std::move(focus); }

    // Clears the focus and stops updating until UnpauseModule.
    void PauseModule();
    // Updates again and searches at once.
    virtual void UnpauseModule();

    virtual void UpdateClosestEnemy() = 0;
    virtual void PopulatePotentialTargets(UserMeleeAttack* melee) = 0;
    // What a swing of this reach and arc hits now.
    virtual std::vector<engine::Ref<engine::GameObject>> CheckMeleeHit(float meleeRange, float meleeAngle) = 0;

    // The candidates of the last search.
    const std::vector<engine::Ref<engine::GameObject>>& Candidates() const { return _enemies; }

    struct Candidate;
    // The last search's entry for the object; none when it was no candidate.
    const Candidate* CandidateOf(const engine::GameObject& object) const;

    // A candidate with its components, looked up once per search.
    struct Candidate {
        engine::Ref<engine::GameObject> object;
        engine::Ref<Character> character;
        bool isEnemy = false;
        engine::Ref<BreakableObject> breakable;

        Character* Enemy() const { return isEnemy ? character.Get() : nullptr; }
        // A breakable's ObjectHeight, or an enemy's agent height × its vertical scale.
        float Height() const;
    };

    void Start() override;
    void Update() override;
    void OnEnable() override { HookToEvents(); }
    void OnDisable() override { UnhookFromEvents(); }

    static void Reflect(engine::Fields<TargetingModuleBase>& fields);

protected:
    TargetingModuleBase() = default;

    virtual void HookToEvents() = 0;
    virtual void UnhookFromEvents() = 0;
    void CharacterDeath(const EventParam& param);
    void ObjectBroken(const EventParam& param);
    void Listen(std::string_view eventName, void (TargetingModuleBase::*handler)(const EventParam&), bool listen);

    // A sphere cast from the viewer's fire height toward the target's middle; clear when its first hit is a
    // collider of the target object itself.
    bool LineOfSight(const Character& viewer, const engine::GameObject& target, float targetHeight, float length) const;
    // The first hit of that cast lies on a retargetingIgnoreLayer layer.
    bool KeepsSight(const Character& viewer, const engine::GameObject& target, float targetHeight, float length) const;
    void RaiseEnemyFocused(engine::GameObject* focusObject);
    void ClearCandidates();
    void AddCandidate(engine::GameObject& object);

    std::vector<engine::Ref<engine::GameObject>> _enemies;
    // Beside _enemies, in the same order.
    std::vector<Candidate> candidates_;
    std::shared_ptr<Focus> _currentFocus;

private:
    // Component look-ups by object, kept across searches: a search sees the same objects frame after frame.
    std::unordered_map<std::uint64_t, Candidate> known_;

    bool Cast(const Character& viewer, const engine::GameObject& target, float targetHeight, float length,
              engine::RaycastHit& hit) const;
};

}  // namespace gloam
