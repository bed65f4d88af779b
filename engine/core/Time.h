/*
 * Holds the clock as process-wide static values that other code reads through getters. Application
 * is a friend and can write the fields directly, while the public setters cover just the fixed
 * step, the time scale and the target frame rate. The running totals are doubles, and the float
 * getters narrow them on each read.
 */
#pragma once

namespace engine {

class Application;

// Frame time, written only by the Application's frame loop. Headless runs are deterministic, so even
// realtimeSinceStartup is the sum of frame times rather than a wall clock.
class Time {
public:
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale);
    // Precision falls as the total grows: past 65536 seconds, about 18 hours, neighbouring floats
    // are 1/128 second apart. Use timeAsDouble for small differences in long runs.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float fixedTime() { return static_cast<float>(fixedTime_); }
    static float realtimeSinceStartup() { return static_cast<float>(realtime_); }
    static int frameCount() { return frameCount_; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int rate) { targetFrameRate_ = rate; }
    static bool inFixedTimeStep() { return inFixedStep_; }

private:
    // Reset is private, so Application is the one outside class able to call it.
    friend class Application;
    static void Reset();

    static inline float deltaTime_ = 0;
    static inline float unscaledDeltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline float maximumDeltaTime_ = 1.0f / 3.0f;
    static inline float timeScale_ = 1;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double fixedTime_ = 0;
    static inline double realtime_ = 0;
    static inline int frameCount_ = 0;
    static inline int targetFrameRate_ = -1;
    static inline bool inFixedStep_ = false;
};

}  // namespace engine
