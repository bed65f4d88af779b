/*
 * Holds the table of quality levels and applies changes to the current level, the render scale and
 * the permission for visual effects. Each setter stores its new state first and then invokes
 * onChanged, so listeners read the updated values. The render scale is kept apart from the level,
 * which lets it be overridden until the next level change resets it.
 */
#include "engine/rendering/QualitySettings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// An index into Levels(): 2 is "Medium".
constexpr int kDefaultLevel = 2;

}  // namespace

QualitySettings::QualitySettings(Application&) : level_(kDefaultLevel), renderScale_(Levels()[kDefaultLevel].renderScale) {}

const std::vector<QualityLevel>& QualitySettings::Levels() {
    // Entries that leave out the last value keep the default, visual effects on; only "Very Low"
    // turns them off.
    static const std::vector<QualityLevel> levels{{"Very Low", 0.5f, 0.25f, 0, false},
                                                  {"Low", 0.75f, 0.5f, 0},
                                                  {"Medium", 1.0f, 0.75f, 2},
                                                  {"High", 1.0f, 1.0f, 4},
                                                  {"Ultra", 1.0f, 1.0f, 8}};
    return levels;
}

std::vector<std::string> QualitySettings::Names() {
    std::vector<std::string> names;
    for (const QualityLevel& level : Levels()) names.push_back(level.name);
    return names;
}

void QualitySettings::SetQualityLevel(int index) {
    if (index < 0 || index >= static_cast<int>(Levels().size())) {
        throw std::invalid_argument("No quality level " + std::to_string(index) + "; there are " +
                                    std::to_string(Levels().size()));
    }
    level_ = index;
    // Reads the new level through current(), so level_ must be set first.
    renderScale_ = current().renderScale;
    onChanged.Invoke();
}

void QualitySettings::SetRenderScale(float scale) {
    // NaN would pass through the clamp unchanged, so it is refused here, as are infinities. Finite
    // values are clamped: 3 becomes 2 and 0.1 becomes 0.25.
    if (!std::isfinite(scale)) throw std::invalid_argument("A render scale must be a number");
    renderScale_ = std::clamp(scale, kMinRenderScale, kMaxRenderScale);
    onChanged.Invoke();
}

void QualitySettings::SetVisualEffectsAllowed(bool allowed) {
    visualEffectsAllowed_ = allowed;
    onChanged.Invoke();
}

bool QualitySettings::VisualEffectsOn() {
    // The short circuit keeps Current() from being called when there is no application.
    return !Application::HasCurrent() || Application::Current().GetService<QualitySettings>().visualEffects();
}

}  // namespace engine
