#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

// Every active object of the loaded scenes in the order scene-wide searches answer in (the active scene, then
// the one kept across loads; roots in order, then pre-order), walked once and kept until any hierarchy
// changes: searches by name, tag or type then read a flat list instead of walking every scene again.
class SceneObjects {
public:
    // Rebuilt by the first call after a change: copy what you keep before calling anything that may change the
    // hierarchy.
    static const std::vector<Ref<GameObject>>& Active();
    // The core calls it whenever an object is made, destroyed, moved, reordered, switched on or off, given or
    // rid of a component, or a scene is replaced.
    static void Changed() { ++version_; }
    static std::uint64_t version() { return version_; }

private:
    static inline std::uint64_t version_ = 1;
    static inline std::uint64_t builtVersion_ = 0;
    static inline const void* builtFor_ = nullptr;
    static inline std::vector<Ref<GameObject>> active_;
};

}  // namespace engine
