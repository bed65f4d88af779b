#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Ref.h"
#include "game/ui/AnimatedProgressBar.h"
#include "game/ui/IShieldBar.h"

namespace gloam {

// The bar of an enemy's shield gauge: an animated bar that also plays "Show" when the gauge refills and
// "Break" when it breaks.
class ShieldBar final : public AnimatedProgressBar, public IShieldBar {
public:
    engine::Ref<engine::Animator> animator;

    void SetProgress(float value) override { AnimatedProgressBar::SetProgress(value); }
    void Show() override;
    void Break() override;

    static void Reflect(engine::Fields<ShieldBar>& fields);
};

}  // namespace gloam
