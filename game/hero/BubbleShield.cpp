/*
 * Spends charges to cancel hits on the owner before mitigation. AddCharge raises currentCharges
 * and the damage event lowers it; the shield visual and the HUD icon follow that count. Losing the
 * last charge pops the shield, while an earlier loss only shakes it. Tweens and the icon loading
 * run on the shared CoroutineRunner, so their callbacks must check that the shield still exists.
 * The visual, the icon and the particles are optional, and charges work without them.
 */
#include "game/hero/BubbleShield.h"

#include <algorithm>

#include "engine/assets/Reflection.h"
#include "engine/assets/Resources.h"
#include "engine/core/ObjectQueries.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/Tween.h"
#include "game/foundation/UtilityFunctions.h"
#include "game/hero/AbilityUtility.h"
#include "game/ui/IBuffIcon.h"
#include "game/ui/IPlayerCharacterBuffDisplay.h"

namespace gloam {

void BubbleShield::OnActivated() {
    MakeIcon();
    Listen(EventManager::OnCharacterTakesPremitigateDamage, &BubbleShield::OnPremitigateDamage, true);
}

void BubbleShield::MakeIcon() {
    auto* display = engine::FindObjectOfType<IPlayerCharacterBuffDisplay>();
    // Set to null when there is no display, which turns the later icon updates into no-ops.
    buffIcon = display != nullptr ? display->AddBuffIcon() : nullptr;
    IBuffIcon* icon = Icon();
    if (icon == nullptr) return;
    icon->ShowLevel(level);
    icon->ShowCharges(currentCharges);
    CoroutineRunner::Instance()->StartRoutine(LoadIconPicture(engine::Ref<BubbleShield>(*this), "UpgradeIcons/" + iconPath));
}

engine::Routine BubbleShield::LoadIconPicture(engine::Ref<BubbleShield> self, std::string path) {
    auto request = engine::Resources::LoadAsync<engine::Sprite>(path);
    co_await request;
    // The shield or its icon may have gone while the picture was loading, so both are looked up
    // again after the wait.
    BubbleShield* shield = self.Get();
    IBuffIcon* icon = shield != nullptr ? shield->Icon() : nullptr;
    if (icon != nullptr && request->asset() != nullptr) icon->ShowPicture(request->asset());
}

// Looks the component up from the object on each call, so an icon destroyed elsewhere comes back
// as null and not as a stale pointer.
IBuffIcon* BubbleShield::Icon() const {
    engine::GameObject* icon = buffIcon.Get();
    return icon != nullptr ? icon->GetComponent<IBuffIcon>() : nullptr;
}

void BubbleShield::OnDeactivated() { Listen(EventManager::OnCharacterTakesPremitigateDamage, &BubbleShield::OnPremitigateDamage, false); }

void BubbleShield::AddCharge() {
    if (!isActive) return;
    // With a maximum of 3, adding to 2 gives 3 and adding to 3 leaves 3.
    currentCharges = std::min(currentCharges + 1, maxCharges);
    UtilityFunctions::SetActive(shieldVisual.Get(), true);
    // Growing from zero suits a shield that was absent. Going from 1 to 2 charges must not replay
    // it, as the bubble is already visible.
    if (currentCharges == 1 && shieldVisual.Get() != nullptr) {
        RunTween(Tween::TransformScale(&shieldVisual->transform(), engine::Vector3::zero(), engine::Vector3::one(), 0.3f, 0.0f, 0.0f,
                                       false, Tween::Ease(shieldAppearEase), false));
    }
    ShowCharges();
}

void BubbleShield::OnPremitigateDamage(const EventParam& param) {
    Character* character = Owner();
    std::shared_ptr<Damage> dmg = AbilityUtility::DamageOf(param);
    // The victim is the origin of this event, so hits on other fighters are ignored here and cost
    // no charge.
    if (character == nullptr || dmg == nullptr || currentCharges <= 0 || param.EventOrigin().Get() != &character->gameObject()) return;
    // The hit is canceled by changing the damage record itself. The size of the hit does not
    // matter: 5 or 500 costs one charge.
    dmg->Amount = 0.0f;
    --currentCharges;
    // From 2 charges, the first hit leaves 1 and shakes the shield; the second leaves 0 and pops
    // it.
    if (currentCharges == 0) {
        Pop();
    } else {
        Shake(*dmg);
    }
    ShowCharges();
}

void BubbleShield::Pop() {
    if (engine::GameObject* visual = shieldVisual.Get()) {
        RunTween(Tween::TransformScale(&visual->transform(), engine::Vector3::one(), engine::Vector3::one() * 1.4f, 0.13f, 0.0f, 0.0f,
                                       false, Tween::Ease(shieldDestroyedEase), false, [self = engine::Ref<BubbleShield>(*this)] {
                                           BubbleShield* live = self.Get();
                                           // A charge may have been added since the pop began.
                                           // Hiding the visual then would leave a charged shield
                                           // invisible, so the count is checked again.
                                           if (live != nullptr && live->currentCharges == 0) UtilityFunctions::SetActive(live->shieldVisual.Get(), false);
                                       }));
    }
    if (engine::ParticleSystem* bubbles = shieldDestroyedBubbles.Get()) bubbles->Play();
}

void BubbleShield::Shake(const Damage& blocked) {
    if (engine::GameObject* visual = shieldVisual.Get()) {
        // Started directly and not through RunTween, so a shake neither stops the appearing
        // animation nor is stored in `tween`.
        CoroutineRunner::Instance()->StartRoutine(Tween::Shake(&visual->transform(), engine::Vector3::one() * 0.15f, Tween::ShakeType::SCALE,
                                                               true, 2, 0.2f, 0.0f, 0.0f, false, std::nullopt, false));
    }
    engine::ParticleSystem* bubbles = shieldHitBubbles.Get();
    if (bubbles == nullptr) return;
    // Turns the hit particles toward a point 2 units above the attacker's position. Without an
    // attacker they play in the direction they already have.
    if (engine::GameObject* attacker = blocked.Owner.Get()) {
        bubbles->transform().LookAt(attacker->transform().position() + engine::Vector3(0, 2, 0));
    }
    bubbles->Play();
}

// Appearing and popping both drive the scale of the same transform. Stopping the previous tween
// first keeps the two from writing to it at once.
void BubbleShield::RunTween(engine::Routine routine) {
    CoroutineRunner& runner = *CoroutineRunner::Instance();
    runner.StopCoroutineHandle(tween);
    tween = runner.StartRoutine(std::move(routine));
}

void BubbleShield::ShowCharges() {
    if (IBuffIcon* icon = Icon()) icon->ShowCharges(currentCharges);
}

// The tween handle and the icon are left out, being made while the game runs.
void BubbleShield::Reflect(engine::Fields<BubbleShield>& fields) {
    fields.Base<CharacterAbility>();
    fields.Field("maxCharges", &BubbleShield::maxCharges);
    fields.Field("currentCharges", &BubbleShield::currentCharges);
    fields.Field("shieldVisual", &BubbleShield::shieldVisual);
    fields.Field("shieldAppearEase", &BubbleShield::shieldAppearEase);
    fields.Field("shieldDestroyedEase", &BubbleShield::shieldDestroyedEase);
    fields.Field("shieldHitBubbles", &BubbleShield::shieldHitBubbles);
    fields.Field("shieldDestroyedBubbles", &BubbleShield::shieldDestroyedBubbles);
}

}  // namespace gloam
