#pragma once

#include "engine/assets/Fields.h"
#include "game/hero/ImmovableDescriptor.h"

namespace gloam {

// A point in the level the hookshot pulls the hero to, with no focus and no energy needed. It lives on the
// characters' layer, where the hookshot looks for it.
class HookshotGripPoint final : public ImmovableDescriptor {
public:
    static constexpr int kCharacterLayer = 8;

    void Awake() override;

    static void Reflect(engine::Fields<HookshotGripPoint>& fields);
};

}  // namespace gloam
