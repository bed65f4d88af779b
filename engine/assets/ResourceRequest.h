#pragma once

#include <memory>
#include <type_traits>

#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace engine {

// What a resource of type T is held by: a shared pointer to a data asset, sprite or sound clip, a Ref to a
// prefab's template (its root object or one of the root's components).
template <class T>
using ResourceRef = std::conditional_t<
    std::is_base_of_v<DataAsset, T>, std::shared_ptr<T>,
    std::conditional_t<std::is_same_v<T, Sprite> || std::is_same_v<T, AudioClip>, std::shared_ptr<const T>, Ref<T>>>;

// A load that finishes on a later frame; a routine can co_await it. `asset` is empty when nothing was found.
template <class T>
class ResourceRequest : public AsyncOperation {
public:
    const ResourceRef<T>& asset() const { return asset_; }

    // Engine side.
    void Finish(ResourceRef<T> asset) {
        asset_ = std::move(asset);
        Complete();
    }

private:
    ResourceRef<T> asset_;
};

}  // namespace engine
