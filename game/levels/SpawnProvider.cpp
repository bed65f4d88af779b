/*
 * Steps through a working copy of the spawn list with one running count. Next uses the count to
 * pick the entry, and HasNext holds it against the budget.
 */
#include "game/levels/SpawnProvider.h"

#include "game/foundation/UtilityFunctions.h"

namespace gloam {

SpawnProvider::SpawnProvider(Spawns possibleSpawns, bool infinite, bool randomize, int numberOfWaves)
    : _possibleSpawns(std::move(possibleSpawns)), _infinite(infinite), _randomize(randomize),
      _numberOfWaves(numberOfWaves) {
    Reset();
}

void SpawnProvider::Reset() {
    _currentRunningOrder = _possibleSpawns;
    if (_randomize) UtilityFunctions::Shuffle(_currentRunningOrder);
    _runningSpawnCount = 0;
}

bool SpawnProvider::HasNext() const {
    if (_currentRunningOrder.empty()) return false;
    return _infinite || _runningSpawnCount < _numberOfWaves;
}

std::shared_ptr<SpawnData> SpawnProvider::Next() {
    if (_currentRunningOrder.empty()) return nullptr;
    // The count wraps round the list: 3 entries and 5 releases give indices 0, 1, 2, 0, 1, in the
    // same order on each pass.
    auto next = _currentRunningOrder[static_cast<std::size_t>(_runningSpawnCount) % _currentRunningOrder.size()];
    ++_runningSpawnCount;
    return next;
}

}  // namespace gloam
