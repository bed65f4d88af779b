#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/AudioClipPlayer.h"
#include "game/foundation/EventParam.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {

// A wall of water rolling forward through a level that kills the hero on contact; after the hero's death it
// rolls on (on real time, so slowed or stopped time does not hold it) until it is 18 units past the hero.
class WaterWaveObstacle final : public engine::Behaviour {
public:
    static constexpr float kStopDistancePastHero = 18.0f;

    int affectedLayer = 0;
    float moveSpeed = 10.0f;
    float startMoveDelay = 0.0f;
    AudioClipPlayer::Clip waveSound;

    float currentSpeed() const { return _moveSpeed; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<WaterWaveObstacle>& fields);

private:
    void OnCharacterDeath(const EventParam& param);

    engine::Ref<PlayerCharacter> playerCharacter_;
    float _moveSpeed = 0.0f;
    bool heroDied_ = false;
};

}  // namespace gloam
