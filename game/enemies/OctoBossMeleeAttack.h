#pragma once

#include <map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/enemies/EnemyMeleeAttack.h"

namespace gloam {

// The octopus boss's whirl of swords: while active it hits the hero in a sphere in front of it every tick,
// harder for every consecutive tick the hero stays inside.
class OctoBossMeleeAttack final : public EnemyMeleeAttack {
public:
    float meleeRadius = 2.0f;
    float meleeTickTime = 0.02f;
    float meleeStayMultiplierIncrement = 0.0f;
    float bladestormAudioIntroDelay = 1.0f;
    float bladestormAudioOutroDuration = 1.0f;
    engine::Ref<engine::AudioSource> bladestormAudioSource;

    void Update() override;
    void SetActivated(bool active);
    bool Activated() const { return _attackActive; }
    void CheckMeleeHit(const std::shared_ptr<Damage>& dmg) override;

    static void Reflect(engine::Fields<OctoBossMeleeAttack>& fields);

private:
    bool _attackActive = false;
    float _tickTImer = 0.0f;
    std::map<const engine::GameObject*, float> _attackedEntities;
};

}  // namespace gloam
