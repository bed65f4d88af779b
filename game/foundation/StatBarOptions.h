#pragma once

#include "engine/assets/EnumDescription.h"
#include "engine/assets/Fields.h"

namespace gloam {

// How the stat bars of one kind of owner show: always, never, or from its first hit on.
struct StatBarOptions {
    enum class Mode { Display = 0, Hidden = 1, DisplayOnHit = 2 };

    Mode displayMode = Mode::Display;
    bool hitAnimationModule = true;
    bool textModule = true;
    bool separatorModule = true;

    static void Reflect(engine::Fields<StatBarOptions>& fields);
};

inline engine::EnumDescription<StatBarOptions::Mode> ReflectEnum(StatBarOptions::Mode) {
    using enum StatBarOptions::Mode;
    return {"Mode", {{"Display", Display}, {"Hidden", Hidden}, {"DisplayOnHit", DisplayOnHit}}};
}

}  // namespace gloam
