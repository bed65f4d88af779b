#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Behaviour;
class Component;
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

// Where engine systems (input, physics, animation, tweens...) join the frame. Input runs right after time
// advances, so every callback of the frame sees this frame's device state.
enum class FramePhase { Input, FixedStep, Update, Animation, LateUpdate, EndOfFrame };

// Engine systems that live as long as the Application; made on first use.
class Service {
public:
    virtual ~Service() = default;
};

// Owns every object and runs the frame:
//  1 time, then input  2 Start  3 fixed steps (FixedUpdate, physics)  4 Update  5 routines  6 animators  7 LateUpdate
//  8 end-of-frame routines  9 deferred destroys, then a pending scene activation.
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

    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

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
    struct FrameHook {
        int id;
        FramePhase phase;
        std::function<void()> hook;
    };
    struct DelayedDestroy {
        Handle target;
        double dueTime;
    };
    struct UpdateList {
        std::vector<Behaviour*> entries;
        bool hasHoles = false;
    };

    void AdvanceTime(float frameSeconds);
    static void CollectActive(GameObject& root, std::vector<Ref<GameObject>>& objects);
    static void ActivateInOrder(const std::vector<Ref<GameObject>>& objects);
    void RunStarts();
    void RunFixedSteps();
    void RunPass(UpdateList& list, void (Behaviour::*hook)(), const char* hookName);
    void RunHooks(FramePhase phase);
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
    std::vector<FrameHook> hooks_;
    int nextHookId_ = 1;
    double fixedAccumulator_ = 0;
    std::vector<std::pair<std::type_index, std::unique_ptr<Service>>> services_;
};

template <class T>
T& Application::GetService() {
    if (T* existing = FindService<T>()) return *existing;
    auto service = std::make_unique<T>(*this);
    T& result = *service;
    services_.emplace_back(std::type_index(typeid(T)), std::move(service));
    return result;
}

template <class T>
T* Application::FindService() const {
    for (const auto& [type, service] : services_) {
        if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
    }
    return nullptr;
}

}  // namespace engine
