#pragma once

#include "engine/core/Application.h"
#include "engine/core/FrameSchedule.h"

namespace engine {

// An engine service that runs once a frame at its declared place (kFrameSystems in FrameSchedule.h):
//
//   class AudioSystem final : public FrameSystem {
//   public:
//       explicit AudioSystem(Application& app) : FrameSystem(app, ScheduledSlot("AudioSystem")) {}
//   private:
//       void OnFrame() override;
//   };
//
// It joins the frame when made and leaves it when the Application destroys it.
class FrameSystem : public Service {
public:
    ~FrameSystem() override;
    FrameSystem(const FrameSystem&) = delete;
    FrameSystem& operator=(const FrameSystem&) = delete;

    const FrameSlot& slot() const { return slot_; }

protected:
    FrameSystem(Application& app, FrameSlot slot);

    Application& app() const { return app_; }

private:
    friend class Application;
    virtual void OnFrame() = 0;

    Application& app_;
    FrameSlot slot_;
};

}  // namespace engine
