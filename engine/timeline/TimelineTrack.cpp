#include "engine/timeline/TimelineTrack.h"

#include "engine/assets/Reflection.h"

namespace engine {

// Derived tracks include this field by calling Base<TimelineTrack>() in their own Reflect.
void TimelineTrack::Reflect(Fields<TimelineTrack>& fields) { fields.Field("target", &TimelineTrack::target); }

}  // namespace engine
