#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/foundation/SerializableInterface.h"
#include "game/ui/ITextBox.h"

namespace gloam {

// The floating price of a purchase region: coloured while the wallet holds the price, grey while not.
class PriceTag final : public engine::Behaviour {
public:
    SerializableInterface<ITextBox> text;
    engine::Ref<engine::Animator> animator;
    // May be none.
    engine::Ref<engine::Animator> shineAnimator;

    void SetStyle(bool hasCash);
    void Unlock();
    void Lock();
    // Called by name from the tag's clips.
    void OnTransitionDone();

    static void Reflect(engine::Fields<PriceTag>& fields);

private:
    const int coloredIdle_ = engine::Animator::StringToHash("Colored-Idle");
    const int grayscaleIdle_ = engine::Animator::StringToHash("Grayscale-Idle");
};

}  // namespace gloam
