/*
 * Keeps current points, their maximum and the attached bars in step. Changes to the points or
 * modifiers first recompute the maximum, then clamp the points, then redraw the bars; Clamped
 * reads the stored maximum, so that order matters.
 */
#include "game/combat/PointsWithUIStat.h"

#include <algorithm>

#include "engine/assets/Reflection.h"

namespace gloam {

float PointsWithUIStat::maxValue() {
    _maxValue = ApplyModifiers(baseValue);
    return _maxValue;
}

void PointsWithUIStat::SetCurrentValue(float value) {
    maxValue();
    _currentValue = Clamped(value);
    RefreshBars();
}

void PointsWithUIStat::AddBar(SerializableInterface<IProgressBar> bar) {
    if (bar.isNull()) return;
    bar.type()->Set(_currentValue, _maxValue);
    bars.push_back(std::move(bar));
}

void PointsWithUIStat::OnModifiersUpdated() {
    maxValue();
    // A maximum that falls to 60 cuts 80 points to 60; when it rises again the points stay at 60.
    _currentValue = Clamped(_currentValue);
    RefreshBars();
}

// A maximum below 0 (a negative base) would make an empty range: the points then stay at 0.
float PointsWithUIStat::Clamped(float value) const { return std::clamp(value, 0.0f, std::max(_maxValue, 0.0f)); }

void PointsWithUIStat::RefreshBars() {
    // Walks backwards so that erasing an empty bar shifts only entries already visited.
    for (std::size_t i = bars.size(); i-- > 0;) {
        if (bars[i].isNull()) {
            bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        bars[i].type()->Set(_currentValue, _maxValue);
    }
}

void PointsWithUIStat::SetBaseFromFile(float base) {
    baseValue = base;
    _maxValue = base;
    _currentValue = base;
}

void PointsWithUIStat::OnAfterLoad() {
    CharacterStat::OnAfterLoad();
    maxValue();
}

void PointsWithUIStat::Reflect(engine::Fields<PointsWithUIStat>& fields) {
    fields.Base<CharacterStat>();
    // The setter overwrites the current points, so it has to run before a stored _currentValue is
    // read.
    fields.Property("baseValue", &PointsWithUIStat::BaseForFile, &PointsWithUIStat::SetBaseFromFile);
    fields.Field("_maxValue", &PointsWithUIStat::_maxValue).Derived();
    fields.Field("_currentValue", &PointsWithUIStat::_currentValue);
    fields.Field("bars", &PointsWithUIStat::bars);
}

}  // namespace gloam
