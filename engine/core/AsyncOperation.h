#pragma once

#include "engine/core/Notifier.h"

namespace engine {

// Progress of work that finishes over several frames (scene loads, resource loads). A routine can wait on it.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Scene loads hold at 0.9 progress until this is true.
    bool allowSceneActivation = true;
    Notifier<AsyncOperation&> completed;

    // Engine side.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete() {
        if (done_) return;
        progress_ = 1.0f;
        done_ = true;
        completed.Invoke(*this);
    }

private:
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace engine
