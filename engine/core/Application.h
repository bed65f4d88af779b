#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/FrameSchedule.h"
#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Component;
class FrameSystem;
class GameObject;
class Object;
class Scene;
class SceneManager;
class RoutineScheduler;

#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

struct ApplicationOptions {
    std::uint32_t seed = 0;
    std::string version = "0.0";
    std::string persistentDataPath;  // where save files live
    std::string contentPath;         // authored data
    bool debugBuild = kDebugBuild;   // debug-only objects and tools are switched on
};

// Engine systems that live as long as the Application; made on first use.
class Service {
public:
    virtual ~Service() = default;
};

// Owns every object and runs the frame: the steps of kFrameSteps in order, each engine system at its place in
// kFrameSystems (both in engine/core/FrameSchedule.h).
class Application {
public:
    static constexpr float kDefaultFrameSeconds = 1.0f / 60.0f;

    explicit Application(ApplicationOptions options = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();
    static bool HasCurrent() { return current_ != nullptr; }

    void Tick(float frameSeconds = kDefaultFrameSeconds);

    const ApplicationOptions& options() const { return options_; }
    const std::string& version() const { return options_.version; }
    bool isDebugBuild() const { return options_.debugBuild; }
    const std::string& persistentDataPath() const { return options_.persistentDataPath; }
    SceneManager& sceneManager() const { return *sceneManager_; }
    RoutineScheduler& routines() const { return *routines_; }

    template <class T>
    T& GetService();
    template <class T>
    T* FindService() const;

    // Called with each step's and each system's name as it runs, for tests and profiling.
    void SetFrameTrace(std::function<void(std::string_view)> trace) { trace_ = std::move(trace); }

    // Engine side.
    GameObject& NewGameObject(std::string name, Scene& scene);
    void ScheduleDestroy(Object& object, float delaySeconds);
    void DestroyImmediately(GameObject& object);
    void QueueStart(Behaviour& behaviour);
    void AwakeScene(Scene& scene);
    // Awake and OnEnable for a hierarchy built while its scene was building (a copy made by Instantiate).
    void AwakeHierarchy(GameObject& root);
    void Forget(Behaviour& behaviour);
    std::size_t objectCount() const { return objects_.size(); }

private:
    friend class FrameSystem;
    struct DelayedDestroy {
        Handle target;
        double dueTime;
    };
    struct UpdateList {
        std::vector<Behaviour*> entries;
        bool hasHoles = false;
    };

    void RunStep(FrameStep step, float frameSeconds);
    void AdvanceTime(float frameSeconds);
    static void CollectActive(GameObject& root, std::vector<Ref<GameObject>>& objects);
    static void ActivateInOrder(const std::vector<Ref<GameObject>>& objects);
    void RunStarts();
    void RunFixedSteps();
    void RunPass(UpdateList& list, void (Behaviour::*hook)(), const char* hookName);
    void RunSystems(FramePhase phase);
    void Trace(std::string_view name) const;
    void Join(FrameSystem& system);
    void Leave(FrameSystem& system);
    void ProcessDestroys();
    void DestroyNow(Object& object);
    void DestroyComponentNow(Component& component);
    bool TeardownComponents(GameObject& object);
    void Enlist(Behaviour& behaviour);
    void Compact(UpdateList& list);

    static inline Application* current_ = nullptr;

    ApplicationOptions options_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<SceneManager> sceneManager_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Handle> startQueue_;
    UpdateList fixedUpdates_;
    UpdateList updates_;
    UpdateList lateUpdates_;
    std::vector<Handle> pendingDestroys_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<FrameSystem*> systems_;  // by phase, then order
    std::vector<FrameSystem*> running_;  // the systems of the phase running now
    std::function<void(std::string_view)> trace_;
    double fixedAccumulator_ = 0;
    std::vector<std::pair<const std::type_info*, std::unique_ptr<Service>>> services_;
};

template <class T>
T& Application::GetService() {
    if (T* existing = FindService<T>()) return *existing;
    auto service = std::make_unique<T>(*this);
    T& result = *service;
    services_.emplace_back(&typeid(T), std::move(service));
    return result;
}

template <class T>
T* Application::FindService() const {
    // Services are looked up many times a frame: the same type_info object is found by its address first,
    // and compared by name (a copy from another shared library) only when that fails.
    for (const auto& [type, service] : services_) {
        if (type == &typeid(T)) return static_cast<T*>(service.get());
    }
    for (const auto& [type, service] : services_) {
        if (*type == typeid(T)) return static_cast<T*>(service.get());
    }
    return nullptr;
}

}  // namespace engine
