#pragma once

#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Fields.h"
#include "game/combat/AttackType.h"
#include "game/enemies/WaveAttackSingleAttackData.h"

namespace gloam {

// One wave of a boss pattern: single attacks of one attack type, played in list order. The wave keeps the
// index of its next attack in itself, so every controller that plays the same asset shares that position.
class WaveAttackData final : public engine::DataAsset {
public:
    using WaveAttackSingleAttackData = gloam::WaveAttackSingleAttackData;

    gloam::AttackType attackType = gloam::AttackType::None;
    // A ranged wave played as a frenzy: the boss spins while it fires.
    bool isFrenzy = false;
    // Degrees per second.
    float frenzyRotationSpeed = 0.0f;
    std::vector<WaveAttackSingleAttackData> attacksInWave;
    // Seconds before every attack but the first.
    float timeBetweenAttacks = 1.0f;

    void Reset() { _pendingAttackIdx = 0; }
    bool HasNext() const { return _pendingAttackIdx < static_cast<int>(attacksInWave.size()); }
    // The attack at the index, which HasNext must allow.
    const WaveAttackSingleAttackData& GetNext() const { return attacksInWave.at(static_cast<std::size_t>(_pendingAttackIdx)); }
    void Increment() { ++_pendingAttackIdx; }

    static void Reflect(engine::Fields<WaveAttackData>& fields);

private:
    int _pendingAttackIdx = 0;
};

}  // namespace gloam
