#include "game/hero/TargetingModulePlayerMouseAndKeyboard.h"

#include <limits>

#include "engine/assets/Reflection.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Mouse.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "game/combat/BreakableObject.h"
#include "game/hero/PlayerAttacksManager.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

void TargetingModulePlayerMouseAndKeyboard::Start() {
    TargetingModulePlayer::Start();
    engine::GameObject& marker = engine::GameObject::Create("MouseTargetingCube");
    // Both components are disabled, so the marker neither collides nor shows.
    marker.AddComponent<engine::BoxCollider>().SetEnabled(false);
    marker.AddComponent<engine::MeshRenderer>().SetEnabled(false);
    _mouseTargetingCube = &marker;
}

bool TargetingModulePlayerMouseAndKeyboard::HeroPerforms() const {
    const PlayerCharacter* hero = _player.Get();
    return hero != nullptr && hero->attackManager && hero->attackManager->GetPerformingAttack() != nullptr;
}

// The marker's Focus is built anew on each call and is not stored, so two calls return different
// pointers and _currentFocus stays null.
std::shared_ptr<TargetingModuleBase::Focus> TargetingModulePlayerMouseAndKeyboard::CurrentFocus() {
    if (_currentFocus != nullptr) return _currentFocus;
    engine::GameObject* marker = _mouseTargetingCube.Get();
    if (marker == nullptr || !HeroPerforms()) return nullptr;
    const float distance = engine::Vector3::Distance(_player->transform().position(), marker->transform().position());
    return std::make_shared<Focus>(marker, distance, 0.0f, false);
}

void TargetingModulePlayerMouseAndKeyboard::UpdateClosestEnemy() {
    PlayerCharacter* hero = _player.Get();
    if (hero == nullptr || (TargetLocked && CurrentFocus() != nullptr) || HeroPerforms()) return;
    engine::GameObject* marker = _mouseTargetingCube.Get();
    // Fallback spot one unit ahead of the hero. It remains when there is no mouse, no camera or no
    // ground under the pointer; those exits also leave the stored focus alone.
    if (marker != nullptr) marker->transform().SetPosition(hero->transform().position() + hero->transform().forward());
    const engine::Mouse* mouse = engine::InputSystem::Current().GetDevice<engine::Mouse>();
    const engine::Camera* camera = engine::Camera::main();
    if (mouse == nullptr || camera == nullptr) return;
    engine::RaycastHit ground;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(mouse->position()), ground, engine::Physics::Infinity, groundLayer)) return;
    const engine::Transform* fire = hero->FirePosition();
    const float fireHeight = fire != nullptr ? fire->position().y : hero->transform().position().y;
    // The marker takes the height of the fire position: a ground hit at (4, 0, 7) with a fire
    // height of 1.2 puts it at (4, 1.2, 7).
    if (marker != nullptr) marker->transform().SetPosition(engine::Vector3(ground.point.x, fireHeight, ground.point.z));
    PopulatePotentialTargets(hero->attackManager ? hero->attackManager->GetActiveMelee() : nullptr);
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    float bestHeight = 0.0f;
    bool bestBreakable = false;
    // Derived from the hero's range because d below is measured from the pointer's ground point
    // and says nothing about how far the hero must see.
    const float sightLength = hero->MaxRange() + 1.0f;
    for (const Candidate& candidate : candidates_) {
        engine::GameObject* object = LiveTarget(candidate);
        if (object == nullptr) continue;
        Character* enemy = candidate.Enemy();
        const float d = engine::Vector3::Distance(ground.point, object->transform().position());
        // With the default of 5, a target at exactly 5 is out. Of two at 3 and 4.5, the one at 3
        // wins if the hero can see it.
        if (d >= mouseLockOnDistance || (best != nullptr && !(d < bestDistance))) continue;
        const float h = candidate.Height();
        if (!LineOfSight(*hero, *object, h, sightLength)) continue;
        best = object;
        bestDistance = d;
        bestHeight = h;
        bestBreakable = enemy == nullptr;
    }
    EndSearch(best, bestDistance, bestHeight, bestBreakable);
}

// Lists the two settings; the marker is left out, as Start creates it.
void TargetingModulePlayerMouseAndKeyboard::Reflect(engine::Fields<TargetingModulePlayerMouseAndKeyboard>& fields) {
    fields.Base<TargetingModulePlayer>();
    fields.Field("mouseLockOnDistance", &TargetingModulePlayerMouseAndKeyboard::mouseLockOnDistance);
    fields.Field("groundLayer", &TargetingModulePlayerMouseAndKeyboard::groundLayer);
}

}  // namespace gloam
