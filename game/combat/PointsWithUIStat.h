#pragma once

#include <vector>

#include "game/combat/CharacterStat.h"
#include "game/foundation/SerializableInterface.h"
#include "game/ui/IProgressBar.h"

namespace gloam {

// Points that are spent and restored (hit points, energy, a breakable object's hit points): the current
// points stay within [0, maximum], the maximum is the base with the modifiers applied, and every attached
// bar shows the points after each change.
class PointsWithUIStat : public CharacterStat {
public:
    PointsWithUIStat() = default;
    // Starts full.
    PointsWithUIStat(std::string statName, float base) : CharacterStat(std::move(statName)), baseValue(base), _maxValue(base) {
        _currentValue = base;
    }

    float baseValue = 0.0f;
    std::vector<SerializableInterface<IProgressBar>> bars;

    // Recomputes the maximum from the base and the modifiers.
    float maxValue();
    void SetCurrentValue(float value) override;
    // An empty reference is ignored; otherwise the bar is kept and shows the points at once.
    void AddBar(SerializableInterface<IProgressBar> bar);

    void OnAfterLoad() override;

    static void Reflect(engine::Fields<PointsWithUIStat>& fields);

protected:
    void OnModifiersUpdated() override;

private:
    float Clamped(float value) const;
    void RefreshBars();
    // Files that leave out the current points start full: reading the base also fills them.
    float BaseForFile() const { return baseValue; }
    void SetBaseFromFile(float base);

    float _maxValue = 0.0f;
};

}  // namespace gloam
