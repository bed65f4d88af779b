/*
 * Ties a system's membership in the Application's frame to its lifetime.
 */
#include "engine/core/FrameSystem.h"

namespace engine {

FrameSystem::FrameSystem(Application& app, FrameSlot slot) : app_(app), slot_(slot) { app_.Join(*this); }

FrameSystem::~FrameSystem() { app_.Leave(*this); }

}  // namespace engine
