/*
 * Binds a clip's animated field to reflected class data and collects its curves, one per channel.
 * ResolvePropertyTrack looks up the class and field by name, and AddPropertyCurve parses a channel
 * name into a naming style and a slot. Both return a problem instead of throwing, and both leave
 * the track unchanged when they do.
 */
#include "engine/animation/PropertyTrack.h"

#include <algorithm>

#include "engine/assets/ClassRegistry.h"
#include "engine/assets/CoreReflection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// GameObject and Transform are answered directly, before the registry is asked. Registered classes
// of a kind other than Component count as not found.
const ClassInfo* TrackClass(std::string_view component) {
    if (component == "GameObject") return &DescriptionOf<GameObject>();
    if (component == "Transform") return &DescriptionOf<Transform>();
    const ClassInfo* info = ClassRegistry::Find(component);
    return info != nullptr && info->kind == ClassKind::Component ? info : nullptr;
}

struct Channel {
    ChannelNames names;
    std::size_t index;
};

// The position in the letter list is the slot in PropertyTrack::channels: "g" gives Colour and 1,
// "z" gives Axes and 2. The empty name is valid and uses slot 0, while longer names such as "xy"
// give nullopt.
std::optional<Channel> ParseChannel(std::string_view channel) {
    if (channel.empty()) return Channel{ChannelNames::None, 0};
    if (channel.size() != 1) return std::nullopt;
    std::string_view colour = "rgba";
    std::string_view axes = "xyz";
    if (std::size_t at = colour.find(channel[0]); at != std::string_view::npos) return Channel{ChannelNames::Colour, at};
    if (std::size_t at = axes.find(channel[0]); at != std::string_view::npos) return Channel{ChannelNames::Axes, at};
    return std::nullopt;
}

}  // namespace

std::optional<PropertyTrackProblem> ResolvePropertyTrack(PropertyTrack& track) {
    const ClassInfo* owner = TrackClass(track.component);
    if (owner == nullptr) return PropertyTrackProblem{"component", "no component class '" + track.component + "'"};
    const FieldInfo* info = owner->FindField(track.field);
    if (info == nullptr) {
        return PropertyTrackProblem{"field", "'" + track.component + "' has no field '" + track.field + "'"};
    }
    track.owner = owner;
    track.info = info;
    return std::nullopt;
}

std::optional<PropertyTrackProblem> AddPropertyCurve(PropertyTrack& track, std::string_view channel,
                                                     AnimationCurve curve) {
    std::optional<Channel> parsed = ParseChannel(channel);
    if (!parsed) {
        return PropertyTrackProblem{"channel", "expected r, g, b or a (a colour) or x, y or z (a vector or rotation), "
                                               "not '" + std::string(channel) + "'"};
    }
    // The default None in track.names cannot be told from a real choice, so the first curve is
    // recognised by all slots being empty. After "x", adding "y" fits, but "r" or "" is refused.
    bool first = std::none_of(track.channels.begin(), track.channels.end(),
                              [](const std::optional<AnimationCurve>& other) { return other.has_value(); });
    if (!first && parsed->names != track.names) {
        return PropertyTrackProblem{"channel", "the field's other curves name their channels differently"};
    }
    // Styles share slots, "r" and "x" both being 0, so the style check has to come before this
    // one.
    std::optional<AnimationCurve>& slot = track.channels[parsed->index];
    if (slot) return PropertyTrackProblem{"channel", "this channel of the field already has a curve in the clip"};
    track.names = parsed->names;
    slot = std::move(curve);
    return std::nullopt;
}

}  // namespace engine
