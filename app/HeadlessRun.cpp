#include "HeadlessRun.h"

#include <fmt/format.h>

#include <cmath>
#include <ostream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/Game.h"

namespace gloam {

int RunHeadless(const HeadlessRunOptions& options, std::ostream& out) {
    engine::Log::ResetErrorCount();
    engine::Application app({.seed = options.seed,
                             .version = options.version,
                             .persistentDataPath = options.saveDir,
                             .contentPath = {}});
    RegisterGame(app);
    app.sceneManager().LoadNow(0);

    const float frame = engine::Application::kDefaultFrameSeconds;
    int frames = options.seconds > 0 ? static_cast<int>(std::ceil(options.seconds / frame)) : options.frames;
    for (int i = 0; i < frames; ++i) app.Tick(frame);

    int errors = engine::Log::ErrorCount();
    out << fmt::format("frames: {}\ngame seconds: {:.3f}\nerrors: {}\n", engine::Time::frameCount(),
                       engine::Time::time(), errors);
    return errors > 0 && !options.keepGoing ? 1 : 0;
}

}  // namespace gloam
