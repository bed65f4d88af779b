#pragma once

#include <vector>

#include "engine/assets/EnumDescription.h"
#include "engine/timeline/TimelineTrack.h"

namespace engine {

// What an activation track leaves its object as once the play is over.
enum class ActivationAfterPlay { LeaveAsIs, Active, Inactive, Revert };

inline EnumDescription<ActivationAfterPlay> ReflectEnum(ActivationAfterPlay) {
    return {"ActivationAfterPlay",
            {{"LeaveAsIs", ActivationAfterPlay::LeaveAsIs},
             {"Active", ActivationAfterPlay::Active},
             {"Inactive", ActivationAfterPlay::Inactive},
             {"Revert", ActivationAfterPlay::Revert}}};
}

struct ActivationSpan {
    float start = 0.0f;
    float end = 0.0f;
    static void Reflect(Fields<ActivationSpan>& fields);
};

// The object is active while the play's time lies inside one of the spans (both ends included) and inactive
// outside them.
class ActivationTrack final : public TimelineTrack {
public:
    std::vector<ActivationSpan> spans;
    ActivationAfterPlay afterPlay = ActivationAfterPlay::LeaveAsIs;

    bool ActiveAt(double time) const;
    double EndTime() const override;
    std::unique_ptr<TrackPlayer> CreatePlayer(GameObject& bound) const override;

    static void Reflect(Fields<ActivationTrack>& fields);
};

}  // namespace engine
