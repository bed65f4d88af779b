#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Renderer.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/foundation/EventParam.h"

namespace gloam {

class PlayerCharacter;

// A pickup's root: its sphere trigger is the range in which the hero pulls the pickup in, after a spawn
// delay, until the child Collectable touches the hero. A disappearing pickup flickers and expires when left.
class CollectableMagnet final : public engine::Behaviour {
public:
    // Set once the hero starts pulling the pickup; a scene save leaves such pickups out.
    bool isCollected = false;
    // Units per second.
    float maxSpeed = 25.0f;
    // Units per second gained per second.
    float acceleration = 10.0f;
    float spawnDelay = 1.0f;
    std::vector<engine::Ref<engine::Renderer>> models;
    bool canDisappear = false;
    float disappearAfter = 5.0f;
    float disappearDuration = 2.0f;
    // The models toggle on frames whose count is a multiple of this.
    int flickerFrequency = 6;
    std::shared_ptr<const engine::AudioClip> onCollectedSFX;

    bool pulled() const { return _pulled; }
    float speed() const { return _speed; }

    // Removes the pickup after `seconds` and plays its sound at `pitch`.
    void ConsumeCollectable(float seconds, float pitch);
    // Restarts the expiry with every model visible.
    void Disappear();
    // Stops a running expiry; the models stay as they are.
    void StopDisappearing();

    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<CollectableMagnet>& fields);

private:
    void OnModifiersLoaded(const EventParam& param);
    // The authored range times the hero's pickup range, so a later value replaces an earlier one.
    void ApplyPickupRange(PlayerCharacter& hero);
    void Listen(bool listen);
    void Pull();
    void ShowModels(bool visible);
    engine::Routine DisappearRoutine();

    bool _pulled = false;
    engine::Ref<PlayerCharacter> _player;
    engine::Vector3 _playerHeightVector;
    float _speed = 0.0f;
    float _timer = 0.0f;
    engine::Ref<engine::SphereCollider> sphereCollider;
    float authoredRadius_ = 0.0f;
    bool listening_ = false;
    engine::RoutineHandle disappearHandle_;
};

}  // namespace gloam
