#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimatorSystem;
class GameObject;
class Object;

// The animated fields of one controller's clips, bound to the objects below one animator the first time a
// clip plays. A target that is missing then, or whose field holds something the track cannot animate, is
// warned about once and left out.
class ClipBindings {
public:
    void Reset(std::size_t clipCount);

    // Writes the clip's fields as they are `time` seconds into it, blended over their present values by
    // `weight` (1 sets them).
    void Apply(GameObject& root, const AnimationClip& clip, std::size_t clipIndex, double time, float weight,
               AnimatorSystem* warnings);

    // What the field holds, as the track sees it.
    enum class Shape { Number, Flag, Numbers, Rotation };

private:
    struct Bound {
        const PropertyTrack* track;
        Ref<Object> target;
        Shape shape;
    };

    static std::vector<Bound> Bind(GameObject& root, const AnimationClip& clip, AnimatorSystem* warnings);
    static void Write(const Bound& bound, float time, float weight);

    std::vector<std::optional<std::vector<Bound>>> clips_;
};

}  // namespace engine
