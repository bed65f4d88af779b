/*
 * Moves a pickup from lying on the ground to being collected or expiring. Start sizes the trigger
 * sphere from the hero's range multiplier and may begin the expiry routine; a trigger stay after
 * the spawn delay sets the pulled flag, and Update then drags the object to the hero frame by
 * frame. ConsumeCollectable ends a collected pickup, DisappearRoutine an expired one.
 */
#include "game/world/CollectableMagnet.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/routines/Waits.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

constexpr float kExpiredDestroySeconds = 0.1f;

void CollectableMagnet::Start() {
    sphereCollider = GetComponent<engine::SphereCollider>();
    // The authored radius must be read before ApplyPickupRange runs, because that method
    // overwrites the sphere's radius.
    if (engine::SphereCollider* sphere = sphereCollider.Get()) authoredRadius_ = sphere->radius();
    PlayerCharacter* hero = engine::FindObjectOfType<PlayerCharacter>();
    _player = hero;
    if (hero != nullptr) ApplyPickupRange(*hero);
    const engine::NavMeshAgent* agent = hero != nullptr ? hero->Agent() : nullptr;
    // Aims the pull at mid-body instead of at the hero's position: an agent 2 units high gives an
    // offset of 1 unit up. Without an agent the offset is zero.
    _playerHeightVector = {0.0f, agent != nullptr ? 0.5f * agent->height : 0.0f, 0.0f};
    _timer = 0.0f;
    if (canDisappear) Disappear();
    Listen(true);
}

// Scaling starts from the authored radius and not from the current one, so repeated calls don't
// compound: with 2 authored, multipliers 1.5 and then 2 give 3 and then 4, not 6.
void CollectableMagnet::ApplyPickupRange(PlayerCharacter& hero) {
    if (engine::SphereCollider* sphere = sphereCollider.Get()) {
        sphere->SetRadius(authoredRadius_ * hero.pickupRangeMultiplier.currentValue());
    }
}

// Start may run before the hero's modifiers are loaded, so the range is applied again here. An
// event whose origin carries no hero keeps the subscription; the first one that resizes the sphere
// ends it.
void CollectableMagnet::OnModifiersLoaded(const EventParam& param) {
    engine::GameObject* origin = param.EventOrigin().Get();
    PlayerCharacter* hero = origin != nullptr ? origin->GetComponent<PlayerCharacter>() : nullptr;
    if (hero == nullptr || !sphereCollider) return;
    ApplyPickupRange(*hero);
    Listen(false);
}

// The flag makes repeated calls harmless: OnDestroy can ask to stop even when OnModifiersLoaded
// already has. The handler is bound afresh each time from the same object and method, so removal
// relies on equal bindings matching.
void CollectableMagnet::Listen(bool listen) {
    if (listen == listening_) return;
    listening_ = listen;
    auto handler = EventHandler::Bind(*this, &CollectableMagnet::OnModifiersLoaded);
    if (listen) {
        EventManager::StartListening(EventManager::PlayerCharacterModifiersLoaded, handler);
    } else {
        EventManager::StopListening(EventManager::PlayerCharacterModifiersLoaded, handler);
    }
}

void CollectableMagnet::OnDestroy() { Listen(false); }

void CollectableMagnet::Update() {
    // Runs from Start onwards and is what OnTriggerStay compares with the spawn delay.
    _timer += engine::Time::deltaTime();
    PlayerCharacter* hero = _player.Get();
    // A dead hero only suspends the pull: the flag and the reached speed stay, so it goes on if
    // the hero lives again.
    if (_pulled && hero != nullptr && !hero->IsDead()) Pull();
}

// Reacts to staying and not to entering, so a hero who already stands in range when the delay ends
// still gets the pickup. Once pulled, it ignores further contacts.
void CollectableMagnet::OnTriggerStay(engine::Collider& other) {
    if (_pulled || _timer < spawnDelay) return;
    // Only the hero takes a pickup in hand: anything else in range leaves it lying, and saved.
    PlayerCharacter* hero = other.GetComponent<PlayerCharacter>();
    if (hero == nullptr) return;
    isCollected = true;
    _player = hero;
    _pulled = true;
}

void CollectableMagnet::Pull() {
    const engine::Vector3 destination = _player->transform().position() + _playerHeightVector;
    // Speed builds up from zero over the pull and is capped: with the defaults it reaches 25 units
    // per second after 2.5 s.
    _speed = std::min(_speed + acceleration * engine::Time::deltaTime(), maxSpeed);
    const engine::Vector3 position = transform().position();
    const engine::Vector3 toDestination = destination - position;
    const float distance = toDestination.magnitude();
    // Already at the target: there is no direction to follow, and the division below would be by
    // zero.
    if (distance <= 0.0f) return;
    // The step never exceeds the remaining distance, so the pickup can't overshoot and swing
    // around the hero: at speed 25 and a 0.02 s frame it is 0.5, but with 0.3 left it is 0.3.
    const float step = std::min(_speed * engine::Time::deltaTime(), distance);
    transform().SetPosition(position + toDestination * (step / distance));
}

void CollectableMagnet::ConsumeCollectable(float seconds, float pitch) {
    gameObject().SetActive(false);
    // The object is hidden and switched off at once, but lives on for the given time before it is
    // destroyed.
    engine::Object::Destroy(gameObject(), seconds);
    AudioClipPlayer* player = AudioClipPlayer::Instance().Get();
    if (player != nullptr && onCollectedSFX != nullptr) player->Play(onCollectedSFX, pitch);
}

void CollectableMagnet::Disappear() {
    ShowModels(true);
    // An earlier routine has to end first: two running together would toggle the models twice in
    // the same frame and cancel the flicker.
    StopRoutine(disappearHandle_);
    disappearHandle_ = StartRoutine(DisappearRoutine());
}

void CollectableMagnet::StopDisappearing() { StopRoutine(disappearHandle_); }

void CollectableMagnet::ShowModels(bool visible) {
    for (const auto& model : models) {
        if (engine::Renderer* renderer = model.Get()) renderer->SetEnabled(visible);
    }
}

// Waits out the quiet period, flickers for the set duration, then announces the expiry and
// destroys the pickup. It reads the fields as it runs, so changes made meanwhile take effect.
engine::Routine CollectableMagnet::DisappearRoutine() {
    co_await engine::WaitForSeconds{disappearAfter};
    float elapsed = 0.0f;
    while (elapsed <= disappearDuration) {
        // A frequency of zero or less turns the flicker off and keeps the modulo from dividing by
        // zero; the duration is still waited out. At 6 and 60 frames per second the models toggle
        // ten times a second.
        if (flickerFrequency > 0 && engine::Time::frameCount() % flickerFrequency == 0) {
            for (const auto& model : models) {
                if (engine::Renderer* renderer = model.Get()) renderer->SetEnabled(!renderer->enabled());
            }
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    // The last toggle may have left the models hidden, so their renderers are switched back on
    // before the object goes inactive.
    ShowModels(true);
    gameObject().SetActive(false);
    // Raised before the destruction is requested, so listeners receive an origin that still
    // exists.
    EventManager::TriggerEvent(EventManager::OnCollectableExpired, EventParam(&gameObject(), {}));
    engine::Object::Destroy(gameObject(), kExpiredDestroySeconds);
}

void CollectableMagnet::Reflect(engine::Fields<CollectableMagnet>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("isCollected", &CollectableMagnet::isCollected);
    fields.Field("maxSpeed", &CollectableMagnet::maxSpeed);
    fields.Field("acceleration", &CollectableMagnet::acceleration);
    fields.Field("spawnDelay", &CollectableMagnet::spawnDelay);
    fields.Field("models", &CollectableMagnet::models);
    fields.Field("canDisappear", &CollectableMagnet::canDisappear);
    fields.Field("disappearAfter", &CollectableMagnet::disappearAfter);
    fields.Field("disappearDuration", &CollectableMagnet::disappearDuration);
    fields.Field("flickerFrequency", &CollectableMagnet::flickerFrequency);
    fields.Field("onCollectedSFX", &CollectableMagnet::onCollectedSFX);
}

}  // namespace gloam
