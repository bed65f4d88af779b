#pragma once

namespace engine {

void RegisterTimelineClasses();

}  // namespace engine
