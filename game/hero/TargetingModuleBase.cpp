/*
 * Holds the parts of targeting that do not depend on how a target is chosen: the update and pause
 * cycle, the sight tests and the candidate lists. Update calls the derived class's
 * UpdateClosestEnemy, which can fill the lists through ClearCandidates and AddCandidate and test
 * sight with LineOfSight and KeepsSight. The death and break handlers only set FocusDirty, leaving
 * the new choice to the search.
 */
#include "game/hero/TargetingModuleBase.h"

#include "engine/assets/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/combat/BreakableObject.h"
#include "game/combat/Character.h"
#include "game/enemies/IEnemy.h"
#include "game/foundation/EventManager.h"

namespace gloam {

void TargetingModuleBase::Start() {
    SetCurrentFocus(nullptr);
    ClearCandidates();
}

void TargetingModuleBase::Update() {
    if (!IsPaused) UpdateClosestEnemy();
}

void TargetingModuleBase::PauseModule() {
    // Dropped before pausing, because Update no longer searches while paused and an old focus
    // would otherwise stay.
    SetCurrentFocus(nullptr);
    IsPaused = true;
}

void TargetingModuleBase::UnpauseModule() {
    IsPaused = false;
    UpdateClosestEnemy();
}

void TargetingModuleBase::CharacterDeath(const EventParam& param) {
    engine::GameObject* origin = param.EventOrigin().Get();
    // The null test on origin matters: a focus whose object is gone also yields null, and the two
    // would compare equal.
    if (origin != nullptr && _currentFocus != nullptr && origin == _currentFocus->FocusObject()) FocusDirty = true;
}

void TargetingModuleBase::ObjectBroken(const EventParam& param) { CharacterDeath(param); }

void TargetingModuleBase::Listen(std::string_view eventName, void (TargetingModuleBase::*handler)(const EventParam&),
                                 bool listen) {
    if (listen) {
        EventManager::StartListening(eventName, EventHandler::Bind(*this, handler));
    } else {
        // The handler is built anew here, so stopping needs the same event name and method as
        // starting did.
        EventManager::StopListening(eventName, EventHandler::Bind(*this, handler));
    }
}

bool TargetingModuleBase::Cast(const Character& viewer, const engine::GameObject& target, float targetHeight,
                               float length, engine::RaycastHit& hit) const {
    const engine::Vector3 from = viewer.transform().position();
    const engine::Transform* fire = viewer.FirePosition();
    const engine::Vector3 to = target.transform().position();
    // Falls back to the viewer's own height when it has no fire position.
    const engine::Vector3 start(from.x, fire != nullptr ? fire->position().y : from.y, from.z);
    // Aimed from the viewer's middle, though the cast starts at the fire point's height.
    const engine::Vector3 direction(to.x - from.x, to.y + targetHeight / 2.0f - (from.y + viewer.AgentHeight() / 2.0f),
                                    to.z - from.z);
    // A zero vector has no direction to cast along, so this counts as no hit.
    if (direction.sqrMagnitude() == 0.0f) return false;
    return engine::Physics::SphereCast(start, lineOfSightThickness, direction.normalized(), hit, length,
                                       lineOfSightLayerMask);
}

bool TargetingModuleBase::LineOfSight(const Character& viewer, const engine::GameObject& target, float targetHeight,
                                      float length) const {
    engine::RaycastHit hit;
    if (!Cast(viewer, target, targetHeight, length, hit)) return false;
    const engine::Collider* collider = hit.collider.Get();
    // Anything else hit first, even another enemy, blocks the view.
    return collider != nullptr && &collider->gameObject() == &target;
}

bool TargetingModuleBase::KeepsSight(const Character& viewer, const engine::GameObject& target, float targetHeight,
                                     float length) const {
    engine::RaycastHit hit;
    if (!Cast(viewer, target, targetHeight, length, hit)) return false;
    const engine::Collider* collider = hit.collider.Get();
    // Tests the layer's bit in the mask: layer 8 is bit 256, so a mask of 264 accepts layers 3 and
    // 8. The collider need not belong to the target, and a cast that hits nothing returns false.
    return collider != nullptr && (retargetingIgnoreLayer & (1 << collider->gameObject().layer())) != 0;
}

float TargetingModuleBase::Candidate::Height() const {
    // A breakable takes precedence over a character. A character of agent height 2 scaled by 1.5
    // gives 3; with neither component alive the height is 0.
    if (const BreakableObject* obstacle = breakable.Get()) return obstacle->ObjectHeight();
    const Character* unit = character.Get();
    return unit != nullptr ? unit->AgentHeight() * unit->transform().localScale().y : 0.0f;
}

const TargetingModuleBase::Candidate* TargetingModuleBase::CandidateOf(const engine::GameObject& object) const {
    for (const Candidate& candidate : candidates_) {
        // The returned pointer leads into candidates_, so it must not be kept past the next
        // AddCandidate or ClearCandidates.
        if (candidate.object.Get() == &object) return &candidate;
    }
    return nullptr;
}

void TargetingModuleBase::AddCandidate(engine::GameObject& object) {
    const engine::Ref<engine::GameObject> ref(&object);
    auto [entry, added] = known_.try_emplace(ref.ToId());
    // Components are looked up only for an object not seen before, or when the stored entry's
    // object is gone. One added later to a known object is therefore not noticed.
    if (added || !entry->second.object) {
        Character* unit = object.GetComponent<Character>();
        entry->second = {ref, unit, unit != nullptr && dynamic_cast<IEnemy*>(unit) != nullptr, object.GetComponent<BreakableObject>()};
    }
    // Both lists grow together, which keeps their indexes matched.
    candidates_.push_back(entry->second);
    _enemies.push_back(ref);
}

void TargetingModuleBase::ClearCandidates() {
    _enemies.clear();
    candidates_.clear();
    // Entries of living objects survive for the next search; those of destroyed ones are removed
    // so that the map does not keep growing.
    std::erase_if(known_, [](const auto& entry) { return !entry.second.object; });
}

void TargetingModuleBase::RaiseEnemyFocused(engine::GameObject* focusObject) {
    if (focusObject == nullptr) {
        // Losing the focus is announced too, as the same event with an empty parameter.
        EventManager::TriggerEvent(EventManager::EnemyFocused, EventParam::Empty());
        return;
    }
    EventManager::TriggerEvent(EventManager::EnemyFocused, EventParam(&gameObject(), focusObject));
}

void TargetingModuleBase::Reflect(engine::Fields<TargetingModuleBase>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("lineOfSightThickness", &TargetingModuleBase::lineOfSightThickness);
    fields.Field("lineOfSightLayerMask", &TargetingModuleBase::lineOfSightLayerMask);
    fields.Field("retargetingIgnoreLayer", &TargetingModuleBase::retargetingIgnoreLayer);
    fields.Field("maxTargetingAngleOffset", &TargetingModuleBase::maxTargetingAngleOffset);
    fields.Field("enemyMovementTime", &TargetingModuleBase::enemyMovementTime);
}

}  // namespace gloam
