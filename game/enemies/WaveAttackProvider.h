#pragma once

#include <memory>
#include <vector>

#include "game/enemies/WaveAttackData.h"

namespace gloam {

// Hands out a controller's waves for one sequence: in list order or shuffled once per reset, a set number of
// them or for ever. A sequence longer than the list repeats the same order.
class WaveAttackProvider {
public:
    using WaveList = std::vector<std::shared_ptr<WaveAttackData>>;

    WaveAttackProvider(const WaveList& possibleWaveAttacks, bool infinite, bool randomize, int numberOfWaves);

    // Back to the first wave: every asset's attack index to 0 and, when randomized, a new shuffle.
    void Reset();
    // Never true for an empty list, which has nothing to hand out.
    bool HasNext() const;
    // Throws std::logic_error when HasNext does not hold.
    std::shared_ptr<WaveAttackData> Next();

private:
    const WaveList& _possibleWaveAttacks;
    bool _infinite;
    bool _randomize;
    int _numberOfWaves;
    WaveList _currentRunningOrder;
    int _runningAttackCount = 0;
};

}  // namespace gloam
