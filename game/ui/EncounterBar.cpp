/*
 * Drives one bar for two kinds of encounter. A wave starts it through an event, counts it down
 * kill by kill and ends it when the last wave is cleared; a boss is handed in directly, gets the
 * bar attached to its hit points and ends it by dying. Both paths set maxValue_ before Appear,
 * because the fill animation reads it later. The listeners that end an encounter are added when it
 * starts and removed when it ends, and the bar then leaves after a delay.
 */
#include "game/ui/EncounterBar.h"

#include "engine/assets/Reflection.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Time.h"
#include "engine/routines/Waits.h"
#include "game/enemies/BossCharacter.h"
#include "game/enemies/EnemyCharacter.h"
#include "game/foundation/EventManager.h"
#include "game/hero/PlayerCharacter.h"
#include "game/levels/WaveSpawn.h"
#include "game/ui/BattleZoneScreen.h"
#include "game/ui/LevelHUDController.h"
#include "game/ui/UIFlow.h"

namespace gloam {
namespace {

// Gives null both for a dead object and for one without the component, so callers need a single
// check.
template <class T>
T* On(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* live = object.Get();
    return live != nullptr ? live->GetComponent<T>() : nullptr;
}

void SetActive(PlayableTween* tween, bool active) {
    if (tween != nullptr) tween->gameObject().SetActive(active);
}

// The ends are set before Play, so one tween serves both ways: 0 to 1 on appearing, 1 to 0 on
// leaving.
void Fade(FadeCanvasGroupTween* fade, float from, float to) {
    if (fade == nullptr) return;
    fade->from = from;
    fade->to = to;
    fade->Play();
}

// A missing tween counts as 0 seconds, so the routines that wait for it simply go on.
float RolledDuration(PlayableTween* tween) { return tween != nullptr ? tween->Style().duration.amount() : 0.0f; }

bool IsBoss(const engine::Ref<engine::GameObject>& object) { return On<BossCharacter>(object) != nullptr; }

}  // namespace

void EncounterBar::Start() {
    cameraShaker_ = engine::Ref<CameraShaker>(engine::FindObjectOfType<CameraShaker>());
    if (engine::GameObject* bar = container.Get()) bar->SetActive(false);
    EventManager::StartListening(EventManager::OnWaveSpawnActivated,
                                 EventHandler::Bind(*this, &EncounterBar::OnWaveSpawnActivated));
}

void EncounterBar::OnDestroy() {
    // The handler is bound anew and stands for the one given in Start by naming the same object
    // and method.
    EventManager::StopListening(EventManager::OnWaveSpawnActivated,
                                EventHandler::Bind(*this, &EncounterBar::OnWaveSpawnActivated));
}

// Banner and bar are separate choices of the wave, which may show either, both or neither. Without
// a style of type EncounterBarCSS there is no bar, and kills are not counted.
void EncounterBar::OnWaveSpawnActivated(const EventParam& param) {
    WaveSpawn* encounter = On<WaveSpawn>(param.EventOrigin());
    if (encounter == nullptr) return;
    if (encounter->showBattleZoneScreen) {
        LevelHUDController* hud = LevelHUDController::Instance().Get();
        IScreen* banner = hud != nullptr ? hud->battleZone.type() : nullptr;
        if (auto* battleZone = dynamic_cast<BattleZoneScreen*>(banner)) {
            // The style is set before the flow goes to the banner, so that it opens with this
            // wave's look. A style of another type arrives as null.
            battleZone->SetCSS(std::dynamic_pointer_cast<BattleZoneScreenCSS>(encounter->battleZoneScreenCSS).get());
        }
        UIFlow* flow = UIFlow::Instance().Get();
        if (flow != nullptr && banner != nullptr) flow->GoToScreen(nullptr, banner, false);
    }
    auto css = std::dynamic_pointer_cast<EncounterBarCSS>(encounter->waveCss);
    if (encounter->showEncounterBar && css != nullptr) StartWaveEncounter(*encounter, *css);
}

// The bar starts at 0 of the enemy total; AppearRoutine later has it filled, and kills lower it
// from there.
void EncounterBar::StartWaveEncounter(WaveSpawn& encounter, const EncounterBarCSS& css) {
    currentValue_ = maxValue_ = encounter.TotalEnemiesSpawnedCount();
    if (AnimatedProgressBar* bar = hitPointBar.Get()) bar->Set(0.0f, static_cast<float>(maxValue_));
    LoadCSS(css);
    Appear();
    EventManager::StartListening(EventManager::OnWaveEnemyKilled,
                                 EventHandler::Bind(*this, &EncounterBar::OnWaveEnemyKilled));
    EventManager::StartListening(EventManager::OnLastWaveCleared,
                                 EventHandler::Bind(*this, &EncounterBar::OnLastWaveCleared));
}

void EncounterBar::OnWaveEnemyKilled(const EventParam& param) {
    if (On<WaveSpawn>(param.EventOrigin()) == nullptr) return;
    // One event is one enemy: with a total of 10, the third kill sets the bar to 7 of 10.
    --currentValue_;
    if (AnimatedProgressBar* bar = hitPointBar.Get()) {
        bar->Set(static_cast<float>(currentValue_), static_cast<float>(maxValue_));
    }
}

// Listening stops before the delayed fade, so the next wave can register both handlers afresh.
void EncounterBar::OnLastWaveCleared(const EventParam&) {
    EventManager::StopListening(EventManager::OnWaveEnemyKilled,
                                EventHandler::Bind(*this, &EncounterBar::OnWaveEnemyKilled));
    EventManager::StopListening(EventManager::OnLastWaveCleared,
                                EventHandler::Bind(*this, &EncounterBar::OnLastWaveCleared));
    StartRoutine(DisappearRoutine(kDisappearDelaySeconds));
}

// The maximum is cut to a whole number, so 250.5 hit points fill up to 250. From AddBar on the
// boss's hit points have the bar, and currentValue_ is not counted down here. A style of another
// type leaves the previous look in place.
void EncounterBar::ActivateBossEncounter(EnemyCharacter& boss, std::shared_ptr<engine::DataAsset> css) {
    currentValue_ = maxValue_ = static_cast<int>(boss.hitPoints.maxValue());
    if (AnimatedProgressBar* bar = hitPointBar.Get()) bar->Set(0.0f, static_cast<float>(maxValue_));
    if (auto* style = dynamic_cast<EncounterBarCSS*>(css.get())) LoadCSS(*style);
    Appear();
    if (AnimatedProgressBar* bar = hitPointBar.Get()) {
        boss.hitPoints.AddBar(SerializableInterface<IProgressBar>(engine::Ref<engine::GameObject>(bar->gameObject())));
    }
    EventManager::StartListening(EventManager::CharacterIsKilled,
                                 EventHandler::Bind(*this, &EncounterBar::OnCharacterIsKilled));
}

void EncounterBar::OnCharacterIsKilled(const EventParam& param) {
    // Only a boss killed by the player ends the encounter; for other deaths the handler stays
    // registered.
    if (On<PlayerCharacter>(param.EventOrigin()) == nullptr || !IsBoss(param.EventTarget())) return;
    EventManager::StopListening(EventManager::CharacterIsKilled,
                                EventHandler::Bind(*this, &EncounterBar::OnCharacterIsKilled));
    StartRoutine(DisappearRoutine(kDisappearDelaySeconds));
}

void EncounterBar::Disappear() { StartRoutine(DisappearRoutine(kDisappearDelaySeconds)); }

void EncounterBar::LoadCSS(const EncounterBarCSS& css) {
    if (engine::UIGradient* gradient = hitPointBarGradient.Get()) {
        gradient->color1 = css.foregroundColor1;
        gradient->color2 = css.foregroundColor2;
        // The colours are plain fields, so the graphic has to be told to rebuild its vertices
        // before they show.
        if (engine::Graphic* graphic = gradient->graphic()) graphic->SetVerticesDirty();
    }
    // A style without a foreground sprite keeps the current one, whereas the portrait below is
    // replaced in any case.
    if (engine::Image* foreground = hitPointBarForeground.Get(); foreground != nullptr && css.foreground) {
        foreground->SetSprite(css.foreground);
    }
    if (engine::Image* portrait = portraitImage.Get()) portrait->SetSprite(css.portraitIcon);
    if (MultiText* name = nameLabel.Get()) name->SetText(css.encounterName);
    if (engine::Text* text = coloredText.Get()) text->SetColor(css.encounterColoredText);
}

// The event goes out without waiting for the routine, so its listeners do not have to sit through
// the entrance.
void EncounterBar::Appear() {
    StartRoutine(AppearRoutine());
    EventManager::TriggerEvent(EventManager::OnEncounterBarAppears, EventParam::Empty());
}

void EncounterBar::ShakeSmall() {
    if (CameraShaker* shaker = cameraShaker_.Get()) shaker->Shake(shakeSmallCSS.get());
}

// Brings in the bar, then its filling, then the portrait, then the name. Counted from the
// container's activation with a bar move of 0.5 s, the filling starts at 0.6 s, the portrait at
// 1.6 s and the name at 1.8 s.
engine::Routine EncounterBar::AppearRoutine() {
    co_await engine::WaitForSeconds{kAppearDelaySeconds};
    if (engine::GameObject* bar = container.Get()) bar->SetActive(true);
    if (AnimatedProgressBar* bar = hitPointBar.Get()) {
        // Both images are emptied so that the level of an earlier encounter does not show before
        // the filling starts.
        if (engine::Image* fill = bar->foreground.Get()) fill->SetFillAmount(0.0f);
        if (engine::Image* hit = bar->hitBackground.Get()) hit->SetFillAmount(0.0f);
    }
    SetActive(nameLabelRectTransformTween.Get(), false);
    SetActive(portraitRectTransformTween.Get(), false);
    SetActive(hitPointBarRectTransformTween.Get(), true);
    // The tweens hold this callback, so it captures a reference and skips the shake if the bar is
    // gone by then.
    engine::Ref<EncounterBar> self(this);
    auto shake = [self] {
        if (EncounterBar* live = self.Get()) live->ShakeSmall();
    };
    if (RectTransformTween* move = hitPointBarRectTransformTween.Get()) move->Play(shake);
    Fade(hitPointBarCanvasGroupTween.Get(), 0.0f, 1.0f);
    co_await engine::WaitForSeconds{RolledDuration(hitPointBarRectTransformTween.Get()) + 0.1f};
    // Started but not awaited, so the one-second wait for the portrait runs alongside the filling.
    StartRoutine(FillRoutine());
    co_await engine::WaitForSeconds{1.0f};
    SetActive(portraitRectTransformTween.Get(), true);
    if (RectTransformTween* move = portraitRectTransformTween.Get()) move->Play(shake);
    Fade(portraitCanvasGroupTween.Get(), 0.0f, 1.0f);
    co_await engine::WaitForSeconds{0.2f};
    SetActive(nameLabelRectTransformTween.Get(), true);
    if (RectTransformTween* move = nameLabelRectTransformTween.Get()) move->Play(shake);
    Fade(nameLabelCanvasGroupTween.Get(), 0.0f, 1.0f);
}

// Ends on a full bar whatever was killed meanwhile; the next kill shows the true count again.
engine::Routine EncounterBar::FillRoutine() {
    co_await engine::NextFrame{};
    float elapsed = 0.0f;
    while (elapsed <= kFillSeconds) {
        if (AnimatedProgressBar* bar = hitPointBar.Get()) {
            // Shows whole numbers only: with a maximum of 7, half the time gives 3.
            const auto shown = static_cast<int>(elapsed / kFillSeconds * static_cast<float>(maxValue_));
            bar->Set(static_cast<float>(shown), static_cast<float>(maxValue_));
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
    if (AnimatedProgressBar* bar = hitPointBar.Get()) {
        bar->Set(static_cast<float>(maxValue_), static_cast<float>(maxValue_));
    }
}

// The three parts fade together, and the wait follows the hit point bar's fade alone. The
// container is switched off after that wait, since doing it earlier would cut the fade short, and
// the event comes last, when the bar is hidden.
engine::Routine EncounterBar::DisappearRoutine(float delay) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    Fade(hitPointBarCanvasGroupTween.Get(), 1.0f, 0.0f);
    Fade(portraitCanvasGroupTween.Get(), 1.0f, 0.0f);
    Fade(nameLabelCanvasGroupTween.Get(), 1.0f, 0.0f);
    co_await engine::WaitForSeconds{RolledDuration(hitPointBarCanvasGroupTween.Get())};
    if (engine::GameObject* bar = container.Get()) bar->SetActive(false);
    EventManager::TriggerEvent(EventManager::OnEncounterBarDisappears, EventParam::Empty());
}

// The two counts and the camera shaker are left out, because they are set at run time.
void EncounterBar::Reflect(engine::Fields<EncounterBar>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("container", &EncounterBar::container);
    fields.Field("hitPointBar", &EncounterBar::hitPointBar);
    fields.Field("hitPointBarGradient", &EncounterBar::hitPointBarGradient);
    fields.Field("hitPointBarForeground", &EncounterBar::hitPointBarForeground);
    fields.Field("hitPointBarRectTransformTween", &EncounterBar::hitPointBarRectTransformTween);
    fields.Field("portraitRectTransformTween", &EncounterBar::portraitRectTransformTween);
    fields.Field("nameLabelRectTransformTween", &EncounterBar::nameLabelRectTransformTween);
    fields.Field("hitPointBarCanvasGroupTween", &EncounterBar::hitPointBarCanvasGroupTween);
    fields.Field("portraitCanvasGroupTween", &EncounterBar::portraitCanvasGroupTween);
    fields.Field("nameLabelCanvasGroupTween", &EncounterBar::nameLabelCanvasGroupTween);
    fields.Field("portraitImage", &EncounterBar::portraitImage);
    fields.Field("nameLabel", &EncounterBar::nameLabel);
    fields.Field("coloredText", &EncounterBar::coloredText);
    fields.Field("shakeSmallCSS", &EncounterBar::shakeSmallCSS);
    fields.Field("shakeHardCSS", &EncounterBar::shakeHardCSS);
}

}  // namespace gloam
