/*
 * The wave stands still until a delay has passed, then moves forward each frame and kills a living
 * hero it touches. The hero's death event sets a flag, after which Update stops the wave once it
 * is far enough past the hero. The hero is looked up once in Start, and both the choice of clock
 * and the stop depend on that reference.
 */
#include "game/world/WaterWaveObstacle.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {

void WaterWaveObstacle::Start() {
    // Update moves by _moveSpeed, so the wave holds its place until the delayed call copies the
    // configured moveSpeed into it.
    _moveSpeed = 0.0f;
    if (AudioClipPlayer* player = AudioClipPlayer::Instance().Get()) player->Play(waveSound);
    UtilityFunctions::DelayedCall(
        [self = engine::Ref<WaterWaveObstacle>(*this)]() {
            if (WaterWaveObstacle* live = self.Get()) live->_moveSpeed = live->moveSpeed;
        },
        startMoveDelay);
    if (PlayerCharacter* hero = engine::FindObjectOfType<PlayerCharacter>()) playerCharacter_ = *hero;
    EventManager::StartListening(EventManager::CharacterDeath,
                                 EventHandler::Bind(*this, &WaterWaveObstacle::OnCharacterDeath));
}

void WaterWaveObstacle::OnDestroy() {
    EventManager::StopListening(EventManager::CharacterDeath,
                                EventHandler::Bind(*this, &WaterWaveObstacle::OnCharacterDeath));
}

void WaterWaveObstacle::Update() {
    PlayerCharacter* hero = playerCharacter_.Get();
    bool heroDead = hero != nullptr && hero->IsDead();
    // Once the hero is dead the wave ignores the time scale, so it keeps rolling even when the
    // game is slowed or paused. At time scale 0, a speed of 10 and a real frame of 0.02 s still
    // move it 0.2 units.
    float frame = heroDead ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    transform().SetPosition(transform().position() + transform().forward() * (_moveSpeed * frame));
    // The difference is signed: a wave at z 40 with the hero at z 50 gives -10 and keeps moving
    // until it has passed the hero by the stop distance.
    if (heroDied_ && hero != nullptr &&
        transform().position().z - hero->transform().position().z >= kStopDistancePastHero) {
        _moveSpeed = 0.0f;
    }
}

void WaterWaveObstacle::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& victim = other.gameObject();
    if (!UtilityFunctions::IsGameObjectInLayerMask(victim, affectedLayer)) return;
    // A hero who is already dead is not killed a second time when the wave touches it again.
    if (auto* hero = victim.GetComponent<PlayerCharacter>(); hero != nullptr && !hero->IsDead()) hero->Kill();
}

void WaterWaveObstacle::OnCharacterDeath(const EventParam& param) {
    PlayerCharacter* hero = playerCharacter_.Get();
    // The event is raised for other characters too; only the death of the hero found in Start
    // counts.
    if (hero != nullptr && param.EventOrigin().Get() == &hero->gameObject()) heroDied_ = true;
}

void WaterWaveObstacle::Reflect(engine::Fields<WaterWaveObstacle>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("affectedLayer", &WaterWaveObstacle::affectedLayer);
    fields.Field("moveSpeed", &WaterWaveObstacle::moveSpeed);
    fields.Field("startMoveDelay", &WaterWaveObstacle::startMoveDelay);
    fields.Field("waveSound", &WaterWaveObstacle::waveSound);
}

}  // namespace gloam
