#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/IShieldBar.h"

namespace gloam {

// The bar of an enemy's shield gauge: its fill, and the "Show" and "Break" animations of its animator.
class ShieldBar final : public engine::Behaviour, public IShieldBar {
public:
    engine::Ref<engine::Animator> animator;

    void SetProgress(float value) override { progress_ = value; }
    void Show() override;
    void Break() override;
    float progress() const { return progress_; }

    static void Reflect(engine::Fields<ShieldBar>& fields);

private:
    float progress_ = 1.0f;
};

}  // namespace gloam
