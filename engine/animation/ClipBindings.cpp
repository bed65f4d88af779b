/*
 * Plays a clip's curves onto the fields of live objects, using JSON as the common form for every
 * field type. The first Apply of a clip resolves each track to a target and a shape, and caches
 * the list under the clip's index. Every Apply then reads each field, blends the curve's value
 * over it and stores it back. Reset must size the cache first, since an index outside it is
 * ignored. The cached entries point into the clip's own tracks, so the clip must stay alive and
 * unchanged until the next Reset.
 */
#include "engine/animation/ClipBindings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <typeindex>

#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/PropertyTrack.h"
#include "engine/assets/ClassRegistry.h"
#include "engine/assets/JsonContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

using nlohmann::json;
using Shape = ClipBindings::Shape;

Object* FindTarget(GameObject& root, const PropertyTrack& track) {
    Transform* holder = track.path.empty() ? &root.transform() : root.transform().Find(track.path);
    if (holder == nullptr) return nullptr;
    GameObject& object = holder->gameObject();
    if (track.component == "GameObject") return &object;
    if (track.component == "Transform") return &object.transform();
    // For other components the first one in the object's order whose class has the wanted base is
    // taken, so a track that names a base class also finds derived ones.
    std::type_index wanted = track.owner->type;
    for (const auto& component : object.components()) {
        const ClassInfo* info = ClassRegistry::Find(std::type_index(typeid(*component)));
        if (info != nullptr && info->HasBase(wanted)) return component.get();
    }
    return nullptr;
}

// The target as the field's functions take it: a pointer to the class that lists the field.
void* FieldOwner(Object& target, const PropertyTrack& track) {
    if (track.component == "GameObject") return dynamic_cast<GameObject*>(&target);
    if (track.component == "Transform") return dynamic_cast<Transform*>(&target);
    const ClassInfo* info = ClassRegistry::Find(std::type_index(typeid(target)));
    // The cast to void* gives the address of the complete object, which matches the class info
    // looked up by its dynamic type; Upcast then moves it to the base that lists the field.
    return info == nullptr ? nullptr : info->Upcast(dynamic_cast<void*>(&target), track.owner->type);
}

std::size_t HighestChannel(const PropertyTrack& track) {
    std::size_t highest = 0;
    for (std::size_t i = 0; i < track.channels.size(); ++i) {
        if (track.channels[i]) highest = i;
    }
    return highest;
}

// What the track can do with the value the field holds now, or nothing.
std::optional<Shape> ShapeOf(const json& value, const PropertyTrack& track) {
    bool numbers = value.is_array() && !value.empty() &&
                   std::all_of(value.begin(), value.end(), [](const json& item) { return item.is_number(); });
    switch (track.names) {
        case ChannelNames::None:
            if (value.is_number()) return Shape::Number;
            if (value.is_boolean()) return Shape::Flag;
            return std::nullopt;
        case ChannelNames::Colour:
            // The highest animated channel must exist in the value: a curve for alpha, index 3, is
            // refused on a colour of three numbers.
            if (numbers && (value.size() == 3 || value.size() == 4) && HighestChannel(track) < value.size())
                return Shape::Numbers;
            return std::nullopt;
        case ChannelNames::Axes:
            // Four numbers under axis names are taken as a quaternion, whose x, y and z curves
            // hold Euler angles rather than its raw components.
            if (numbers && value.size() == 4) return Shape::Rotation;
            if (numbers && value.size() >= 2 && value.size() <= 3 && HighestChannel(track) < value.size())
                return Shape::Numbers;
            return std::nullopt;
    }
    return std::nullopt;
}

const char* Expected(ChannelNames names) {
    switch (names) {
        case ChannelNames::None: return "a number or a flag";
        case ChannelNames::Colour: return "a colour";
        case ChannelNames::Axes: return "a vector or a rotation";
    }
    return "";
}

// A flag holds the value of the last key at or before the time.
bool Held(const AnimationCurve& curve, float time) {
    // Starting from the first key covers times before it, and needs a curve with at least one key.
    // With keys (0, 1) and (2, 0), time 1.9 gives true and time 2 gives false.
    float value = curve.keys.front().value;
    for (const Keyframe& key : curve.keys) {
        if (key.time > time) break;
        value = key.value;
    }
    return value != 0.0f;
}

// Linear blend: from 10 to 20 at weight 0.25 gives 12.5.
float Toward(float from, float to, float weight) { return from + (to - from) * weight; }

}  // namespace

void ClipBindings::Reset(std::size_t clipCount) {
    clips_.clear();
    clips_.resize(clipCount);
}

void ClipBindings::Apply(GameObject& root, const AnimationClip& clip, std::size_t clipIndex, double time,
                         float weight, AnimatorSystem* warnings) {
    if (clip.tracks.empty() || clipIndex >= clips_.size() || weight <= 0.0f) return;
    std::optional<std::vector<Bound>>& bound = clips_[clipIndex];
    // An empty result is cached too, so a target that was missing at the first play is not
    // searched for again until Reset.
    if (!bound) bound = Bind(root, clip, warnings);
    float at = static_cast<float>(time);
    // Capping the weight at 1 keeps the blend from overshooting the curve. Entries blend over what
    // earlier calls left, so call order matters: 10 at weight 1, then 20 at weight 0.5, ends at
    // 15.
    for (const Bound& entry : *bound) Write(entry, at, std::min(weight, 1.0f));
}

std::vector<ClipBindings::Bound> ClipBindings::Bind(GameObject& root, const AnimationClip& clip,
                                                    AnimatorSystem* warnings) {
    std::vector<Bound> bound;
    for (const PropertyTrack& track : clip.tracks) {
        Object* target = FindTarget(root, track);
        void* owner = target != nullptr ? FieldOwner(*target, track) : nullptr;
        std::string problem = "which has none";
        if (owner != nullptr) {
            json value;
            JsonContext context;
            // The shape comes from the field's present value as JSON, not from its declared type.
            track.info->write(owner, value, context);
            if (std::optional<Shape> shape = ShapeOf(value, track)) {
                bound.push_back({&track, Ref<Object>(target), *shape});
                continue;
            }
            problem = fmt::format("which holds {} there, not {}", value.dump(), Expected(track.names));
        }
        if (warnings == nullptr) continue;
        std::string where = track.path.empty() ? root.DebugName() : "'" + track.path + "' below " + root.DebugName();
        // The key joins object, clip and field, so the same problem on another object or in
        // another clip still gets its own warning.
        warnings->WarnOnce(
            fmt::format("track/{}/{}/{}/{}/{}", root.GetInstanceID(), clip.name, track.path, track.component, track.field),
            fmt::format("Clip '{}' animates {}.{} of {}, {}", clip.name, track.component, track.field, where, problem));
    }
    return bound;
}

void ClipBindings::Write(const Bound& bound, float time, float weight) {
    Object* target = bound.target.Get();
    // The target may have been destroyed since binding; its entry stays in the list and is passed
    // over.
    if (target == nullptr) return;
    const PropertyTrack& track = *bound.track;
    void* owner = FieldOwner(*target, track);
    if (owner == nullptr) return;
    JsonContext context;
    json value;
    track.info->write(owner, value, context);
    switch (bound.shape) {
        case Shape::Number:
            value = Toward(value.get<float>(), track.channels[0]->Evaluate(time), weight);
            break;
        case Shape::Flag:
            // A flag cannot be mixed, so it switches at half weight; below that the return skips
            // the store and leaves the field untouched.
            if (weight < 0.5f) return;
            value = Held(*track.channels[0], time);
            break;
        case Shape::Numbers:
            for (std::size_t i = 0; i < value.size() && i < track.channels.size(); ++i) {
                // Channels without a curve keep the number just read, so animating only y leaves x
                // and z alone.
                if (track.channels[i]) value[i] = Toward(value[i].get<float>(), track.channels[i]->Evaluate(time), weight);
            }
            break;
        case Shape::Rotation: {
            Quaternion rotation(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(), value[3].get<float>());
            Vector3 euler = rotation.eulerAngles();
            for (int i = 0; i < 3; ++i) {
                const std::optional<AnimationCurve>& curve = track.channels[static_cast<std::size_t>(i)];
                // Axes without a curve keep their present angle, which is why the rotation is
                // first turned into Euler angles. The blend itself runs between quaternions.
                if (curve) euler[i] = curve->Evaluate(time);
            }
            Quaternion blended = Quaternion::Slerp(rotation, Quaternion::Euler(euler), weight);
            value = json::array({blended.x, blended.y, blended.z, blended.w});
            break;
        }
    }
    // Stores the whole value back through the field's reader, including the parts no curve
    // changed.
    track.info->read(value, owner, context);
}

}  // namespace engine
