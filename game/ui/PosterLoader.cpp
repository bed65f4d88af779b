/*
 * Picks a poster path and loads its sprite in the background. Load hands the work to the shared
 * routine host, so it does not depend on the calling screen staying alive.
 */
#include "game/ui/PosterLoader.h"

#include "engine/assets/Resources.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/UtilityFunctions.h"

namespace gloam {
namespace {

// The parameters are taken by value because the routine outlives the call that started it. If the
// image is gone by then, only the sprite step is skipped and onLoaded still runs.
engine::Routine LoadRoutine(engine::Ref<engine::Image> image, std::string path, std::function<void()> onLoaded) {
    auto request = engine::Resources::LoadAsync<engine::Sprite>(path);
    co_await std::static_pointer_cast<engine::AsyncOperation>(request);
    if (engine::Image* target = image.Get()) target->SetSprite(request->asset());
    if (onLoaded) onLoaded();
}

}  // namespace

std::string PosterLoader::RandomPath(const std::vector<std::string>& paths) {
    if (paths.empty()) return {};
    return paths[static_cast<std::size_t>(UtilityFunctions::NextInt(static_cast<int>(paths.size())))];
}

void PosterLoader::Load(engine::Ref<engine::Image> image, const std::string& path, std::function<void()> onLoaded) {
    if (path.empty()) {
        if (onLoaded) onLoaded();
        return;
    }
    CoroutineRunner::Instance()->StartRoutine(LoadRoutine(image, path, std::move(onLoaded)));
}

}  // namespace gloam
