#pragma once

#include "engine/assets/Fields.h"

namespace gloam {

// Which hit feedback one kind of fighter shows.
struct OnCharacterHitUXOptions {
    bool showFloatingText = false;
    bool freezeFrameOnCrit = false;

    static void Reflect(engine::Fields<OnCharacterHitUXOptions>& fields);
};

}  // namespace gloam
