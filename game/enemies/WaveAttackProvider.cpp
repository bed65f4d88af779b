/*
 * Deals out waves by counting through a private running order, which Reset rebuilds from the
 * controller's list.
 */
#include "game/enemies/WaveAttackProvider.h"

#include <stdexcept>

#include "game/foundation/UtilityFunctions.h"

namespace gloam {

WaveAttackProvider::WaveAttackProvider(const WaveList& possibleWaveAttacks, bool infinite, bool randomize, int numberOfWaves)
    : _possibleWaveAttacks(possibleWaveAttacks), _infinite(infinite), _randomize(randomize), _numberOfWaves(numberOfWaves) {
    Reset();
}

void WaveAttackProvider::Reset() {
    for (const auto& wave : _possibleWaveAttacks) {
        if (wave) wave->Reset();
    }
    // Copied so that shuffling leaves the controller's own list in its authored order.
    _currentRunningOrder = _possibleWaveAttacks;
    if (_randomize) UtilityFunctions::Shuffle(_currentRunningOrder);
    _runningAttackCount = 0;
}

bool WaveAttackProvider::HasNext() const {
    if (_currentRunningOrder.empty()) return false;
    return _infinite || _runningAttackCount < _numberOfWaves;
}

std::shared_ptr<WaveAttackData> WaveAttackProvider::Next() {
    // Also protects the modulo below, since an empty order makes HasNext false.
    if (!HasNext()) throw std::logic_error("WaveAttackProvider has no next wave");
    // Wraps around the list: with three waves, a count of 4 gives index 1, the second wave again.
    const std::size_t index = static_cast<std::size_t>(_runningAttackCount) % _currentRunningOrder.size();
    ++_runningAttackCount;
    return _currentRunningOrder[index];
}

}  // namespace gloam
