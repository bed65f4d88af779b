#pragma once

#include "engine/assets/Fields.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/HandlerList.h"
#include "game/foundation/SerializableInterface.h"
#include "game/world/IInteractable.h"
#include "game/world/IRegionIndicator.h"

namespace gloam {

// A trigger volume that reacts to colliders whose own object carries a T. During its optional start delay
// entries are held back (only the last one) and delivered when the delay ends; exits are dropped. Switching
// the region off switches its collider off, so a retired region stays quiet.
template <class T>
class InteractableRegion : public engine::Behaviour, public IInteractable {
public:
    // The trigger whose messages the region hears; the collider on its own object when unset.
    engine::Ref<engine::Collider> regionCollider;
    // Seconds of scaled time from the first frame before the region is live; 0 or less: none.
    float onStartDelaySeconds = 0.0f;
    SerializableInterface<IRegionIndicator> indicator;
    // Raised after OnEnterRegion and OnExitRegion, for components beside the region.
    HandlerList<T&> onRegionEnter;
    HandlerList<T&> onRegionExit;

    bool isInteractable() const override { return _isInteractable; }
    void SetIsInteractable(bool value) override {
        _isInteractable = value;
        if (engine::Collider* collider = RegionCollider()) collider->SetEnabled(value);
    }

    bool onStartDelayOver() const { return _onStartDelayOver; }

    void Start() override {
        RegionCollider();
        if (onStartDelaySeconds > 0.0f && !_onStartDelayOver) {
            _delayRunning = true;
            CoroutineRunner::Instance()->StartRoutine(
                DelayRoutine(engine::Ref<InteractableRegion>(*this), onStartDelaySeconds));
            return;
        }
        _onStartDelayOver = true;
    }

    void OnTriggerEnter(engine::Collider& other) override {
        T* component = other.gameObject().GetComponent<T>();
        if (component == nullptr) return;
        if (_delayRunning) {
            _pendingComponent = component;
            return;
        }
        OnEnterRegion(*component);
        onRegionEnter.Invoke(*component);
        if (IRegionIndicator* marker = indicator.type()) marker->Play();
    }

    void OnTriggerExit(engine::Collider& other) override {
        if (_delayRunning) return;
        T* component = other.gameObject().GetComponent<T>();
        if (component == nullptr) return;
        OnExitRegion(*component);
        onRegionExit.Invoke(*component);
        if (IRegionIndicator* marker = indicator.type()) marker->Stop();
    }

    static void Reflect(engine::Fields<InteractableRegion>& fields) {
        fields.template Base<engine::Behaviour>();
        fields.Field("regionCollider", &InteractableRegion::regionCollider);
        fields.Field("onStartDelaySeconds", &InteractableRegion::onStartDelaySeconds);
        fields.Field("indicator", &InteractableRegion::indicator);
    }

protected:
    InteractableRegion() = default;

    virtual void OnEnterRegion(T&) {}
    virtual void OnExitRegion(T&) {}

private:
    engine::Collider* RegionCollider() {
        if (!regionCollider) regionCollider = gameObject().GetComponent<engine::Collider>();
        return regionCollider.Get();
    }

    // Hosted by the shared runner, so it runs on while the region's object is inactive.
    static engine::Routine DelayRoutine(engine::Ref<InteractableRegion> self, float seconds) {
        co_await engine::WaitForSeconds{seconds};
        InteractableRegion* region = self.Get();
        if (region == nullptr) co_return;
        region->FinishDelay();
    }

    void FinishDelay() {
        _delayRunning = false;
        _onStartDelayOver = true;
        // The held entry arrives without the marker, whether or not its collider is still inside.
        T* pending = _pendingComponent.Get();
        _pendingComponent.Reset();
        if (pending == nullptr) return;
        OnEnterRegion(*pending);
        onRegionEnter.Invoke(*pending);
    }

    bool _isInteractable = true;
    bool _onStartDelayOver = false;
    bool _delayRunning = false;
    engine::Ref<T> _pendingComponent;
};

}  // namespace gloam
