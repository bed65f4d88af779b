/*
 * Steps a component through its lifecycle: Awake once, OnEnable and OnDisable in turn, OnDestroy
 * once. Flags record how far it has come, and each is set before its hook runs, so a hook that
 * throws or leads back here is not repeated.
 */
#include "engine/core/Component.h"

#include "engine/core/ErrorBoundary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view value) const { return gameObject_->CompareTag(value); }

std::string Component::DebugName() const { return "'" + gameObject_->Path() + "' (" + TypeName(*this) + ")"; }

bool Component::isActiveAndEnabled() const {
    return !tornDown_ && gameObject_->activeInHierarchy() && IsEnabledSelf();
}

void Component::Activate() {
    if (tornDown_) return;
    if (!awoken_) {
        awoken_ = true;
        RunGuarded(this, "Awake", [this] { Awake(); });
    }
    // Awake may have switched the object off again.
    if (onEnableCalled_ || !IsEnabledSelf() || !gameObject_->activeInHierarchy()) return;
    onEnableCalled_ = true;
    RunGuarded(this, "OnEnable", [this] { OnEnable(); });
    AfterEnable();
}

void Component::ApplyEnabledSwitch() {
    // Before Awake a flipped switch calls no hooks; Activate reads its state later.
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    if (IsEnabledSelf()) {
        Activate();
    } else {
        Deactivate();
    }
}

void Component::Deactivate() {
    if (!onEnableCalled_) return;
    onEnableCalled_ = false;
    RunGuarded(this, "OnDisable", [this] { OnDisable(); });
}

void Component::Teardown() {
    if (tornDown_) return;
    Deactivate();
    // Set after OnDisable but before OnDestroy, so switching the component on inside OnDestroy
    // does nothing. A component that never awoke gets no OnDestroy.
    tornDown_ = true;
    if (awoken_) RunGuarded(this, "OnDestroy", [this] { OnDestroy(); });
}

}  // namespace engine
