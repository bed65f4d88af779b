#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace gloam {

// The end screens' posters: a sprite requested by resource path and put on an image when it arrives; the
// screen goes on whether or not a sprite was found.
class PosterLoader {
public:
    // An entry drawn uniformly from the shared generator; empty for an empty list.
    static std::string RandomPath(const std::vector<std::string>& paths);
    // `onLoaded` runs on the shared routine host once the request completed (at once for an empty path).
    static void Load(engine::Ref<engine::Image> image, const std::string& path, std::function<void()> onLoaded);
};

}  // namespace gloam
