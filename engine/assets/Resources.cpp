/*
 * Answers whether a resource file exists and runs queued loads. Queue stamps a load with the
 * current frame, and OnFrame runs it once the frame count has moved on.
 */
#include "engine/assets/Resources.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Resources::Resources(Application& app)
    : FrameSystem(app, ScheduledSlot("Resources")), assets_(app.GetService<AssetDatabase>()) {}

bool Resources::Exists(const std::string& path, std::string_view extension) const {
    try {
        return assets_.HasFile(Full(path), extension);
    } catch (const DataError&) {
        // A path the database refuses counts as a missing file.
        return false;
    }
}

bool Resources::HasSound(const std::string& path) const {
    return std::any_of(std::begin(AssetDatabase::kSoundExtensions), std::end(AssetDatabase::kSoundExtensions),
                       [&](std::string_view extension) { return Exists(path, extension); });
}

void Resources::LogFailure(const char* message) { Log::Error(message); }

void Resources::Queue(std::function<void(Resources&)> load) { pending_.push_back({Time::frameCount(), std::move(load)}); }

void Resources::OnFrame() {
    // Loads queued in this frame wait for the next; a load may queue more.
    std::vector<Pending> due;
    // Due entries leave pending_ before they run, since a load may call Queue and grow the vector.
    // Queued in frame 7, a load runs in frame 8.
    std::erase_if(pending_, [&](Pending& entry) {
        if (entry.frame >= Time::frameCount()) return false;
        due.push_back(std::move(entry));
        return true;
    });
    for (Pending& entry : due) entry.load(*this);
}

}  // namespace engine
