#pragma once

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Notifier.h"

namespace engine {

// One of the engine's quality levels: what a frame draws and how much it costs.
struct QualityLevel {
    std::string name;
    // The scene's drawing resolution against the window's (the interface always draws at full size).
    float renderScale = 1.0f;
    // The share of each particle system's emission that is spawned and drawn.
    float particleDensity = 1.0f;
    // Multisample anti-aliasing samples of the scene's drawing; 0 for none.
    int antiAliasing = 0;
    // Effects that only show (camera shakes, floating numbers, bursts) are made at all.
    bool visualEffects = true;
};

// The quality levels, the current one and the render scale, which a level sets and a debug tool may override
// on its own. Renderers and particle systems read them each frame.
class QualitySettings final : public Service {
public:
    static constexpr float kMinRenderScale = 0.25f;
    static constexpr float kMaxRenderScale = 2.0f;

    explicit QualitySettings(Application&);

    static const std::vector<QualityLevel>& Levels();
    static std::vector<std::string> Names();

    int GetQualityLevel() const { return level_; }
    const QualityLevel& current() const { return Levels()[static_cast<std::size_t>(level_)]; }
    // Also takes the level's render scale. An index outside the levels is refused.
    void SetQualityLevel(int index);

    float renderScale() const { return renderScale_; }
    // Kept within kMinRenderScale to kMaxRenderScale.
    void SetRenderScale(float scale);
    float particleDensity() const { return current().particleDensity; }
    int antiAliasing() const { return current().antiAliasing; }

    // Whether effects that only show are made: the level's wish, unless the run has none (a run without a
    // window draws nothing, so it makes none). The game plays the same either way.
    bool visualEffects() const { return visualEffectsAllowed_ && current().visualEffects; }
    void SetVisualEffectsAllowed(bool allowed);
    // The current Application's answer; on when there is none.
    static bool VisualEffectsOn();

    Notifier<> onChanged;

private:
    int level_;
    float renderScale_;
    bool visualEffectsAllowed_ = true;
};

}  // namespace engine
