#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/AnimationCurve.h"

namespace engine {

struct ClassInfo;
struct FieldInfo;

// How a track's channels are named: none (a number or a flag), r g b a (a colour), or x y z (a vector, or a
// rotation by its Euler angles in degrees).
enum class ChannelNames { None, Colour, Axes };

// One animated field of a clip: on the object at `path` (child names below the animator's object joined by
// "/", empty for that object itself), the field of the component of class `component` ("GameObject" for
// the object's own fields such as "active", "Transform" for its transform), with a curve per channel.
// Channels without a curve keep the value they have. What the field holds is seen when the clip first
// plays on an object: a flag holds each key's value until the next key; the rest follow the curves.
struct PropertyTrack {
    std::string path;
    std::string component;
    std::string field;
    const ClassInfo* owner = nullptr;  // the class the field belongs to
    const FieldInfo* info = nullptr;
    ChannelNames names = ChannelNames::None;
    std::array<std::optional<AnimationCurve>, 4> channels;

    bool SameTarget(const PropertyTrack& other) const {
        return path == other.path && component == other.component && field == other.field;
    }
};

struct PropertyTrackProblem {
    std::string key;  // "component", "field" or "channel"
    std::string message;
};

// Finds `component`'s class and its field and sets owner and info; otherwise why it cannot be animated.
std::optional<PropertyTrackProblem> ResolvePropertyTrack(PropertyTrack& track);
// Adds a curve for `channel` ("" for a number or a flag); a channel named unlike the track's others, or one
// that already has a curve, is a problem.
std::optional<PropertyTrackProblem> AddPropertyCurve(PropertyTrack& track, std::string_view channel,
                                                     AnimationCurve curve);

}  // namespace engine
