#pragma once

#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/combat/PointsWithUIStat.h"
#include "game/foundation/EventParam.h"
#include "game/foundation/SerializableInterface.h"
#include "game/foundation/StatBarOptions.h"
#include "game/ui/IProgressBar.h"

namespace gloam {

class GeneralGameSettings;

// The part the three bar loaders share: on a bar holder whose parent carries the owner, it attaches the
// holder's bars to the owner's stats and shows them always, never, or from the owner's first hit, until the
// owner dies or breaks.
class StatBarsLoader : public engine::Behaviour {
public:
    bool overrideGameSettings = false;
    StatBarOptions overrideBarOptions;
    SerializableInterface<IProgressBar> hitPointsBar;

    bool barsShown() const { return barsShown_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(engine::Fields<StatBarsLoader>& fields);

protected:
    // The owner component on the parent object, or none.
    virtual engine::Component* FindTarget() const = 0;
    virtual const StatBarOptions& GlobalOptions(const GeneralGameSettings& settings) const = 0;
    virtual PointsWithUIStat& HitPoints() = 0;
    virtual SerializableInterface<IProgressBar>& SecondBar() = 0;
    // Attaches the second bar to its stat or gauge.
    virtual void AttachSecondBar() = 0;
    // The switches of the options on the second bar.
    virtual void ConfigureSecondBar(const StatBarOptions& options) = 0;
    virtual std::string_view HitEvent() const = 0;
    virtual std::string_view DeathEvent() const = 0;
    // The hero's bars come back on a retry and stay listening for the next death.
    virtual bool showsAgainOnRetry() const { return false; }

    engine::Component* target() const { return target_.Get(); }
    // Whether the event's origin carries the target.
    template <class Owner>
    bool IsTarget(const EventParam& param) const {
        engine::GameObject* origin = param.EventOrigin().Get();
        return origin != nullptr && target_ && origin->GetComponent<Owner>() == target_.Get();
    }
    virtual bool IsTargetOf(const EventParam& param) const = 0;

    // Makes the bar the shield gauge's, when the target has a gauge and the bar is a ShieldBar.
    static void AttachShieldBar(engine::Component& owner, SerializableInterface<IProgressBar>& bar);
    static void ConfigureShieldBar(SerializableInterface<IProgressBar>& bar, const StatBarOptions& options);

private:
    const StatBarOptions& ChooseOptions() const;
    void ShowBars(bool shown);
    void OnHit(const EventParam& param);
    void OnDeath(const EventParam& param);
    void OnRetry(const EventParam& param);
    void Listen(std::string_view eventName, void (StatBarsLoader::*handler)(const EventParam&), bool listen);

    engine::Ref<engine::Component> target_;
    StatBarOptions defaultOptions_;
    bool barsShown_ = false;
    bool hearsHit_ = false;
    bool hearsDeath_ = false;
    bool hearsRetry_ = false;
};

}  // namespace gloam
