/*
 * Turns two parallel lists, templates and percentages, into adjoining roll ranges when enabled,
 * and answers a roll by searching them in order.
 */
#include "game/levels/SpawnVariance.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Reflection.h"

namespace gloam {

void SpawnVariance::OnEnable() {
    if (possibleEnemyTypes.size() != spawnProbabilities.size()) {
        throw std::invalid_argument("Number of possible enemies and number of probabilities mismatch!");
    }
    // Enabling again rebuilds the ranges from nothing, so old entries do not pile up.
    _probabilityMapping.clear();
    int sum = 0;
    for (std::size_t i = 0; i < possibleEnemyTypes.size(); ++i) {
        const auto& enemy = possibleEnemyTypes[i];
        bool listed = std::any_of(_probabilityMapping.begin(), _probabilityMapping.end(),
                                  [&](const auto& entry) { return entry.first == enemy; });
        // Percentages 50, 30 and 20 give [0, 50), [50, 80) and [80, 100). The sum moves on even
        // for a template already listed, so later ranges keep their places.
        if (!listed) _probabilityMapping.emplace_back(enemy, Range{sum, sum + spawnProbabilities[i]});
        sum += spawnProbabilities[i];
    }
    if (sum != 100) throw std::invalid_argument("Probabilities don't sum to 100!");
}

engine::GameObject* SpawnVariance::EnemyForRoll(int roll) const {
    for (const auto& [enemy, range] : _probabilityMapping) {
        if (roll >= range.first && roll < range.second) return enemy.Get();
    }
    // Reached for rolls outside 0..99, or before OnEnable has built the ranges.
    return nullptr;
}

void SpawnVariance::Reflect(engine::Fields<SpawnVariance>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("possibleEnemyTypes", &SpawnVariance::possibleEnemyTypes);
    fields.Field("spawnProbabilities", &SpawnVariance::spawnProbabilities);
}

}  // namespace gloam
