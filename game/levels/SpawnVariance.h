#pragma once

#include <utility>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gloam {

// The odds of the enemies a spawn point may hold: each template gets the range [low, high) of a roll 0..99.
class SpawnVariance final : public engine::Behaviour {
public:
    using Range = std::pair<int, int>;
    using Mapping = std::vector<std::pair<engine::Ref<engine::GameObject>, Range>>;

    std::vector<engine::Ref<engine::GameObject>> possibleEnemyTypes;
    // Percentages, one per template.
    std::vector<int> spawnProbabilities;

    // In the templates' order, one range each; a template listed again keeps its first range.
    const Mapping& EnemyProbabilities() const { return _probabilityMapping; }
    // The template whose range holds the roll; none when no range does.
    engine::GameObject* EnemyForRoll(int roll) const;

    void OnEnable() override;

    static void Reflect(engine::Fields<SpawnVariance>& fields);

private:
    Mapping _probabilityMapping;
};

}  // namespace gloam
