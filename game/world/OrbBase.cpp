/*
 * Runs the collection of an orb in two parts. OnUnlockedByCurrency does the immediate work on the
 * orb and hands Flash to the shared CoroutineRunner. Flash then tints the hero's model toward the
 * collected colours and back to its defaults, using only its own arguments, because the orb may be
 * destroyed while it waits.
 */
#include "game/world/OrbBase.h"

#include <optional>

#include "engine/assets/Reflection.h"
#include "engine/routines/Waits.h"
#include "game/combat/CharacterModel.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"

namespace gloam {
namespace {

struct Timing {
    float duration = 0.0f;
    float delay = 0.0f;
    std::optional<engine::AnimationCurve> curve;
};

// Without a style the switch is instant and linear.
Timing TimingOf(const std::shared_ptr<EaseCSS>& css) {
    if (css == nullptr) return {};
    return {css->duration.amount(), css->delay.amount(), css->curve};
}

}  // namespace

void OrbBase::OnUnlockedByCurrency(PlayerCharacter& hero) {
    if (engine::Animator* animator = visualAnimator.Get()) animator->SetTrigger("Destroy");
    // The orb stays in the scene for destroyTime more seconds, so interaction is switched off to
    // keep it from being collected again meanwhile.
    SetIsInteractable(false);
    engine::Object::Destroy(gameObject(), destroyTime);
    OnCollected(hero);
    EventManager::TriggerEvent(EventManager::CharacterCollectedOrb, EventParam(&gameObject(), &hero.gameObject(), {}));
    CharacterModel* model = hero.GetComponentInChildren<CharacterModel>();
    if (model == nullptr) return;
    CoroutineRunner::Instance()->StartRoutine(Flash(engine::Ref<CharacterModel>(*model), baseColorWhenCollected,
                                                    emissionColorWhenCollected, flashInCSS, flashOutCSS));
}

void OrbBase::OnCollected(PlayerCharacter&) {}

// Every parameter is taken by value: the coroutine outlives the call, and a reference into the orb
// would dangle once the orb is destroyed.
engine::Routine OrbBase::Flash(engine::Ref<CharacterModel> model, engine::Color base, engine::Color emission,
                               std::shared_ptr<EaseCSS> in, std::shared_ptr<EaseCSS> out) {
    CharacterModel* live = model.Get();
    if (live == nullptr) co_return;
    for (auto& group : live->materialRendererGroups) {
        // Starts from the colours shown now, so a tint already under way continues without a jump.
        group.SetLerpColors(group.currentBaseColor, group.currentEmissionColor, base, emission);
    }
    Timing flashIn = TimingOf(in);
    live->ColorSwitchTween(flashIn.duration, flashIn.delay, flashIn.curve);
    // A duration of 0.2 and a delay of 0.1 wait 0.3 seconds. Without a style both are 0, and the
    // NextFrame below still separates the two tweens.
    co_await engine::WaitForSeconds{flashIn.duration + flashIn.delay};
    co_await engine::NextFrame{};
    // The model can vanish during the wait, so the old pointer must not be reused.
    live = model.Get();
    if (live == nullptr) co_return;
    for (auto& group : live->materialRendererGroups) {
        group.SetLerpColors(group.currentBaseColor, group.currentEmissionColor, group.defaultBaseColor,
                            group.defaultEmissionColor);
    }
    Timing flashOut = TimingOf(out);
    live->ColorSwitchTween(flashOut.duration, flashOut.delay, flashOut.curve);
}

void OrbBase::Reflect(engine::Fields<OrbBase>& fields) {
    fields.Base<CurrencyLockableRegion>();
    fields.Field("visualAnimator", &OrbBase::visualAnimator);
    fields.Field("destroyTime", &OrbBase::destroyTime);
    fields.Field("baseColorWhenCollected", &OrbBase::baseColorWhenCollected);
    fields.Field("emissionColorWhenCollected", &OrbBase::emissionColorWhenCollected);
    fields.Field("flashInCSS", &OrbBase::flashInCSS);
    fields.Field("flashOutCSS", &OrbBase::flashOutCSS);
}

}  // namespace gloam
