/*
 * Connects an owner's stats to its bars and decides when those bars are visible. Awake finds the
 * owner, and Start picks the options, attaches both bars, sets their first visibility and
 * subscribes to the events the display mode needs. From then on the hit, death and retry handlers
 * do nothing but show or hide the bars and drop subscriptions no longer needed. Subclasses supply
 * the owner, the stats, the second bar and the event names.
 */
#include "game/ui/StatBarsLoader.h"

#include "engine/assets/Reflection.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/GeneralGameSettings.h"
#include "game/levels/LevelController.h"
#include "game/combat/Shield.h"
#include "game/ui/AnimatedProgressBar.h"
#include "game/ui/ShieldBar.h"

namespace gloam {
namespace {

void SetActive(SerializableInterface<IProgressBar>& bar, bool active) {
    // The interface is not a component itself, so the cast finds the object behind it; an empty
    // bar is skipped.
    if (auto* component = dynamic_cast<engine::Component*>(bar.type())) component->gameObject().SetActive(active);
}

}  // namespace

void StatBarsLoader::Awake() { target_ = FindTarget(); }

// The loader's own override comes first, then the level's settings, then default options when
// there is no level or it has no settings.
const StatBarOptions& StatBarsLoader::ChooseOptions() const {
    if (overrideGameSettings) return overrideBarOptions;
    LevelController* level = LevelController::Instance().Get();
    if (level == nullptr || level->settings == nullptr) return defaultOptions_;
    return GlobalOptions(*level->settings);
}

void StatBarsLoader::Start() {
    if (!target_) return;
    const StatBarOptions& options = ChooseOptions();
    // Bars are attached whatever the display mode, even when they stay hidden.
    HitPoints().AddBar(hitPointsBar);
    AttachSecondBar();
    using Mode = StatBarOptions::Mode;
    ShowBars(options.displayMode == Mode::Display);
    // Leaving before the subscriptions means that no hit or retry can bring hidden bars up.
    if (options.displayMode == Mode::Hidden) return;
    Listen(DeathEvent(), &StatBarsLoader::OnDeath, true);
    if (options.displayMode == Mode::DisplayOnHit) Listen(HitEvent(), &StatBarsLoader::OnHit, true);
    if (showsAgainOnRetry()) Listen(EventManager::LevelRetry, &StatBarsLoader::OnRetry, true);
    if (auto* bar = dynamic_cast<AnimatedProgressBar*>(hitPointsBar.type())) {
        bar->SetHitAnimationModuleActive(options.hitAnimationModule);
        bar->SetTextModuleActive(options.textModule);
        bar->separatorModuleActive = options.separatorModule;
    }
    ConfigureSecondBar(options);
}

void StatBarsLoader::ShowBars(bool shown) {
    barsShown_ = shown;
    SetActive(hitPointsBar, shown);
    SetActive(SecondBar(), shown);
}

void StatBarsLoader::OnHit(const EventParam& param) {
    // Events about other owners arrive here too and must not touch these bars.
    if (!IsTargetOf(param)) return;
    ShowBars(true);
    // The first hit is enough; the bars stay up until death.
    Listen(HitEvent(), &StatBarsLoader::OnHit, false);
}

void StatBarsLoader::OnDeath(const EventParam& param) {
    if (!IsTargetOf(param)) return;
    ShowBars(false);
    // An owner that returns on a retry needs this subscription for its next death.
    if (!showsAgainOnRetry()) Listen(DeathEvent(), &StatBarsLoader::OnDeath, false);
}

void StatBarsLoader::OnRetry(const EventParam&) { ShowBars(true); }

void StatBarsLoader::Listen(std::string_view eventName, void (StatBarsLoader::*handler)(const EventParam&), bool listen) {
    // One flag per handler records whether it is subscribed, so repeated calls change nothing. Any
    // handler other than the hit and death ones falls to the retry flag, so a fourth handler would
    // need a flag of its own.
    bool& hears = handler == &StatBarsLoader::OnHit ? hearsHit_ : handler == &StatBarsLoader::OnDeath ? hearsDeath_ : hearsRetry_;
    if (hears == listen) return;
    hears = listen;
    auto bound = EventHandler::Bind(*this, handler);
    if (listen) {
        EventManager::StartListening(eventName, bound);
    } else {
        EventManager::StopListening(eventName, bound);
    }
}

void StatBarsLoader::AttachShieldBar(engine::Component& owner, SerializableInterface<IProgressBar>& bar) {
    auto* shieldBar = dynamic_cast<ShieldBar*>(bar.type());
    Shield* shield = owner.GetComponent<Shield>();
    if (shieldBar == nullptr || shield == nullptr) return;
    // The link runs from gauge to bar: the gauge receives a reference built from the bar's object.
    shield->shieldBar = SerializableInterface<IShieldBar>(engine::Ref<engine::GameObject>(&shieldBar->gameObject()));
}

void StatBarsLoader::ConfigureShieldBar(SerializableInterface<IProgressBar>& bar, const StatBarOptions& options) {
    auto* shieldBar = dynamic_cast<ShieldBar*>(bar.type());
    if (shieldBar == nullptr) return;
    shieldBar->SetHitAnimationModuleActive(options.hitAnimationModule);
    shieldBar->SetTextModuleActive(options.textModule);
    shieldBar->separatorModuleActive = options.separatorModule;
}

void StatBarsLoader::OnDestroy() {
    // Handlers that were never subscribed, or already dropped, are filtered out by their flags.
    Listen(HitEvent(), &StatBarsLoader::OnHit, false);
    Listen(DeathEvent(), &StatBarsLoader::OnDeath, false);
    Listen(EventManager::LevelRetry, &StatBarsLoader::OnRetry, false);
}

void StatBarsLoader::Reflect(engine::Fields<StatBarsLoader>& fields) {
    fields.Base<engine::Behaviour>();
    fields.Field("overrideGameSettings", &StatBarsLoader::overrideGameSettings);
    fields.Field("overrideBarOptions", &StatBarsLoader::overrideBarOptions);
    fields.Field("hitPointsBar", &StatBarsLoader::hitPointsBar);
}

}  // namespace gloam
