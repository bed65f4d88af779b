#pragma once

#include <memory>
#include <vector>

#include "game/levels/SpawnData.h"

namespace gloam {

// Deals a spawner object's releases out in order (shuffled at each reset when asked), repeating the list,
// until its number of releases is spent, or for ever.
class SpawnProvider {
public:
    using Spawns = std::vector<std::shared_ptr<SpawnData>>;

    SpawnProvider(Spawns possibleSpawns, bool infinite, bool randomize, int numberOfWaves);

    void Reset();
    // Never true for an empty list: there is nothing to deal.
    bool HasNext() const;
    std::shared_ptr<SpawnData> Next();

private:
    Spawns _possibleSpawns;
    bool _infinite;
    bool _randomize;
    int _numberOfWaves;
    Spawns _currentRunningOrder;
    int _runningSpawnCount = 0;
};

}  // namespace gloam
