#pragma once

#include <string>

#include <optional>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "game/hero/CharacterAbility.h"

namespace gloam {

class IBuffIcon;

// Charges given at the start of a level, each of which cancels one hit on its owner completely.
class BubbleShield final : public CharacterAbility {
public:
    int maxCharges = 3;
    int currentCharges = 0;
    engine::Ref<engine::GameObject> shieldVisual;
    engine::AnimationCurve shieldAppearEase = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve shieldDestroyedEase = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::ParticleSystem> shieldHitBubbles;
    engine::Ref<engine::ParticleSystem> shieldDestroyedBubbles;
    engine::RoutineHandle tween;
    // The HUD's icon of the shield; none without a buff strip.
    engine::Ref<engine::GameObject> buffIcon;

    // Nothing until the shield is on; never above maxCharges.
    void AddCharge();

    void OnActivated() override;
    void OnDeactivated() override;

    static void Reflect(engine::Fields<BubbleShield>& fields);

private:
    static engine::Routine LoadIconPicture(engine::Ref<BubbleShield> self, std::string path);
    IBuffIcon* Icon() const;
    void MakeIcon();
    void OnPremitigateDamage(const EventParam& param);
    void Pop();
    void Shake(const Damage& blocked);
    void RunTween(engine::Routine routine);
    void ShowCharges();
};

}  // namespace gloam
