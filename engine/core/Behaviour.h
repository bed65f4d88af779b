#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"

namespace engine {

// A component with an enabled switch, per-frame hooks and routines.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsEnabledSelf() const override { return enabled_; }

    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}

    // The first step runs inside this call. Routines end with the host object's deactivation or destruction,
    // not when this behaviour is merely disabled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

protected:
    Behaviour() = default;

private:
    friend class Application;
    friend class GameObject;

    void AfterEnable() override;

    bool enabled_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    // Which per-frame hooks the concrete class overrides, so empty hooks cost nothing per frame.
    bool wantsFixedUpdate_ = true;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    std::vector<RoutineHandle> routines_;
};

}  // namespace engine
