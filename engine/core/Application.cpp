/*
 * Drives the frame loop and the life of the game objects. Tick walks the list of steps, and
 * RunStep hands each one to behaviour hooks, routines, scene loading or the frame systems joined
 * to that phase. Behaviours come in through QueueStart, are enlisted for updates when their Start
 * is due, and are blanked out of the lists by Forget. ScheduleDestroy only records handles;
 * ProcessDestroys resolves them in a later step, tears the objects down and then closes the gaps
 * in the lists.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/ErrorBoundary.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/VisualRandom.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {
namespace {
// Fixed steps accept a frame that lands a hair short of the next step boundary.
constexpr double kFixedStepTolerance = 1e-7;
}  // namespace

Application::Application(ApplicationOptions options) : options_(std::move(options)) {
    if (current_ != nullptr) throw std::logic_error("Only one Application may exist at a time");
    // Set before the managers are made, so code reached from their constructors can already call
    // Current().
    current_ = this;
    Time::Reset();
    // One option seeds three separate generators with neighbouring values: seed 7 gives 7, 8 and
    // 9.
    Random::InitState(options_.seed);
    SharedRandom::Seed(options_.seed + 1);
    VisualRandom::InitState(options_.seed + 2);
    routines_ = std::make_unique<RoutineScheduler>();
    sceneManager_ = std::make_unique<SceneManager>();
}

Application::~Application() {
    // Scenes unload while the scheduler, the services and current_ are still in place, because
    // stopping a behaviour's routines goes through Current().routines().
    sceneManager_->UnloadAll();
    routines_->StopAll();
    // Services go last-made-first, after every object that might still talk to them.
    while (!services_.empty()) services_.pop_back();
    // Reset by hand so that both destructors run while current_ is still set; left to member
    // destruction, they would run after it was cleared.
    sceneManager_.reset();
    routines_.reset();
    current_ = nullptr;
}

// Throws when there is no Application; HasCurrent() is the check that does not.
Application& Application::Current() {
    if (current_ == nullptr) throw std::logic_error("No Application is running");
    return *current_;
}

void Application::Tick(float frameSeconds) {
    // The negated comparison also refuses NaN, which a plain frameSeconds < 0 would let through.
    // Zero is accepted and still runs the whole frame.
    if (!(frameSeconds >= 0) || !std::isfinite(frameSeconds)) {
        throw std::invalid_argument("Frame time must be a finite, non-negative number of seconds");
    }
    for (FrameStep step : kFrameSteps) {
        Trace(FrameStepName(step));
        RunStep(step, frameSeconds);
    }
}

void Application::RunStep(FrameStep step, float frameSeconds) {
    switch (step) {
        case FrameStep::Time: AdvanceTime(frameSeconds); return;
        case FrameStep::Input: RunSystems(FramePhase::Input); return;
        case FrameStep::Start: RunStarts(); return;
        case FrameStep::FixedSteps: RunFixedSteps(); return;
        case FrameStep::Update:
            // Hooks go before the systems of the same phase, so those systems see what the
            // behaviours changed this frame. LateUpdate below keeps the same order.
            RunPass(updates_, &Behaviour::Update, "Update");
            RunSystems(FramePhase::Update);
            return;
        case FrameStep::Routines: routines_->ResumeDue(); return;
        case FrameStep::Animation: RunSystems(FramePhase::Animation); return;
        case FrameStep::LateUpdate:
            RunPass(lateUpdates_, &Behaviour::LateUpdate, "LateUpdate");
            RunSystems(FramePhase::LateUpdate);
            return;
        case FrameStep::EndOfFrame:
            routines_->ResumeEndOfFrame();
            RunSystems(FramePhase::EndOfFrame);
            return;
        case FrameStep::Destroys: ProcessDestroys(); return;
        case FrameStep::SceneActivation:
            sceneManager_->ProcessPendingLoads();
            // A second pass, so that objects the activation scheduled for destruction go within
            // this Tick and do not linger into the next.
            ProcessDestroys();
            return;
    }
}

void Application::AdvanceTime(float frameSeconds) {
    Time::unscaledDeltaTime_ = frameSeconds;
    // The clamp comes before the scale. With a maximum of 0.1 and a scale of 0.5, a frame of 0.4
    // seconds gives a deltaTime of 0.05, while the unscaled clocks move on by the full 0.4.
    Time::deltaTime_ = std::min(frameSeconds, Time::maximumDeltaTime_) * Time::timeScale_;
    Time::time_ += Time::deltaTime_;
    Time::unscaledTime_ += frameSeconds;
    Time::realtime_ += frameSeconds;
    ++Time::frameCount_;
}

void Application::RunStarts() {
    // Takes the queue away first: a Start that enables other behaviours adds to the fresh queue,
    // which waits for the next frame, and cannot disturb this loop.
    std::vector<Handle> queue = std::move(startQueue_);
    startQueue_.clear();
    for (Handle handle : queue) {
        auto* behaviour = dynamic_cast<Behaviour*>(HandleTable::Resolve(handle));
        // The queue holds handles, so a behaviour destroyed while it waited is skipped here.
        if (behaviour == nullptr) continue;
        // Cleared before the checks below. A behaviour switched off while waiting is dropped from
        // the queue, and AfterEnable can queue it again only when this flag is false.
        behaviour->startQueued_ = false;
        if (behaviour->started_ || !behaviour->isActiveAndEnabled()) continue;
        // Marked and enlisted before Start runs, so if Start gets the behaviour destroyed, Forget
        // finds it in the lists. A Start that throws leaves it enlisted as well.
        behaviour->started_ = true;
        Enlist(*behaviour);
        RunGuarded(behaviour, "Start", [behaviour] { behaviour->Start(); });
    }
}

void Application::RunFixedSteps() {
    float frameDelta = Time::deltaTime_;
    // Adds the clamped and scaled delta, so a long stall brings a limited number of catch-up
    // steps. With a fixed step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over.
    fixedAccumulator_ += frameDelta;
    while (fixedAccumulator_ + kFixedStepTolerance >= Time::fixedDeltaTime_) {
        fixedAccumulator_ -= Time::fixedDeltaTime_;
        Time::fixedTime_ += Time::fixedDeltaTime_;
        Time::inFixedStep_ = true;
        // Code that reads deltaTime inside a fixed step gets the fixed length; the frame's own
        // value is put back after each step, for the steps that follow.
        Time::deltaTime_ = Time::fixedDeltaTime_;
        RunPass(fixedUpdates_, &Behaviour::FixedUpdate, "FixedUpdate");
        RunSystems(FramePhase::FixedStep);
        Time::inFixedStep_ = false;
        Time::deltaTime_ = frameDelta;
    }
    // The tolerance can take the remainder just below zero: 0.01999995 counts as a full step of
    // 0.02 and leaves -0.00000005, which is dropped here.
    fixedAccumulator_ = std::max(0.0, fixedAccumulator_);
}

// A call through the member pointer is still virtual, so one loop serves all three hooks.
void Application::RunPass(UpdateList& list, void (Behaviour::*hook)(), const char* hookName) {
    // Lists only grow in the Start step and only shrink at the end of the frame, so indices stay valid here.
    const std::size_t count = list.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = list.entries[i];
        // OnEnable-called-without-OnDisable is exactly "active and enabled", and lives in the behaviour itself.
        if (behaviour == nullptr || !behaviour->onEnableCalled_) continue;
        // A hook that throws is logged and the pass goes on; the behaviour stays listed and is
        // called again next time.
        try {
            (behaviour->*hook)();
        } catch (const std::exception& e) {
            ReportException(behaviour, hookName, e.what());
        } catch (...) {
            ReportException(behaviour, hookName, "unknown exception");
        }
    }
}

void Application::RunSystems(FramePhase phase) {
    // A system made while its phase runs joins from the next frame on.
    running_.clear();
    // Copied out before any system runs, since an OnFrame that makes a new system inserts into
    // systems_ and would invalidate this loop. The copy keeps the order set by Join.
    for (FrameSystem* system : systems_) {
        if (system->slot().phase == phase) running_.push_back(system);
    }
    for (FrameSystem* system : running_) {
        Trace(system->slot().system);
        RunGuarded(nullptr, "Frame system", [system] { system->OnFrame(); });
    }
}

void Application::Trace(std::string_view name) const {
    if (trace_) trace_(name);
}

// Inserts before the first system that sorts later, so equal slots keep the order they joined in.
// Within a phase holding orders 10, 20 and 20, a new 15 goes after the 10 and a new 20 goes last.
void Application::Join(FrameSystem& system) {
    auto later = [&](const FrameSystem* other) {
        const FrameSlot& a = other->slot();
        const FrameSlot& b = system.slot();
        return a.phase > b.phase || (a.phase == b.phase && a.order > b.order);
    };
    systems_.insert(std::find_if(systems_.begin(), systems_.end(), later), &system);
}

void Application::Leave(FrameSystem& system) { std::erase(systems_, &system); }

// RunStarts calls this once per behaviour, guarded by started_, so a list holds no duplicates and
// Forget can stop at the first match.
void Application::Enlist(Behaviour& behaviour) {
    if (behaviour.wantsFixedUpdate_) fixedUpdates_.entries.push_back(&behaviour);
    if (behaviour.wantsUpdate_) updates_.entries.push_back(&behaviour);
    if (behaviour.wantsLateUpdate_) lateUpdates_.entries.push_back(&behaviour);
}

// Blanks the entry and does not erase it: a RunPass may be partway through the list, and erasing
// would shift the next behaviour into a slot already passed. A behaviour that has not started is
// in no list.
void Application::Forget(Behaviour& behaviour) {
    if (!behaviour.started_) return;
    for (UpdateList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) {
        auto it = std::find(list->entries.begin(), list->entries.end(), &behaviour);
        if (it == list->entries.end()) continue;
        *it = nullptr;
        list->hasHoles = true;
    }
}

// Called from ProcessDestroys, outside the passes, where moving entries is allowed. The remaining
// behaviours keep their order.
void Application::Compact(UpdateList& list) {
    if (!list.hasHoles) return;
    std::erase(list.entries, nullptr);
    list.hasHoles = false;
}

void Application::QueueStart(Behaviour& behaviour) { startQueue_.push_back(behaviour.handle()); }

GameObject& Application::NewGameObject(std::string name, Scene& scene) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    // The slot the object is about to take, kept so that DestroyImmediately can remove it without
    // a search. The returned reference survives growth of objects_, which moves only the owning
    // pointers.
    object->storeIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return *objects_.back();
}

// Gathers the objects of all roots before waking the first, so an Awake that changes the hierarchy
// does not disturb the walk.
void Application::AwakeScene(Scene& scene) {
    std::vector<Ref<GameObject>> objects;
    for (GameObject* root : scene.GetRootGameObjects()) CollectActive(*root, objects);
    ActivateInOrder(objects);
}

void Application::AwakeHierarchy(GameObject& root) {
    std::vector<Ref<GameObject>> objects;
    CollectActive(root, objects);
    ActivateInOrder(objects);
}

void Application::CollectActive(GameObject& root, std::vector<Ref<GameObject>>& objects) {
    root.VisitHierarchy(
        [&](const GameObject& object) {
            objects.emplace_back(const_cast<GameObject*>(&object));
            return true;
        },
        false);
}

void Application::ActivateInOrder(const std::vector<Ref<GameObject>>& objects) {
    // In file order; an Awake may destroy or switch off objects further down.
    for (const Ref<GameObject>& object : objects) {
        if (GameObject* live = object.Get(); live != nullptr && live->activeInHierarchy()) live->ActivateComponents();
    }
}

// A delay of zero or less queues the object for the next ProcessDestroys. A delay of 2 asked for
// at time 10 is due at 12 and goes in the first pass at or after that time.
void Application::ScheduleDestroy(Object& object, float delaySeconds) {
    if (dynamic_cast<Transform*>(&object) != nullptr) {
        throw std::invalid_argument("A Transform cannot be destroyed; destroy its GameObject instead");
    }
    if (delaySeconds > 0) {
        delayedDestroys_.push_back({object.handle(), Time::timeAsDouble() + delaySeconds});
        return;
    }
    pendingDestroys_.push_back(object.handle());
}

void Application::ProcessDestroys() {
    double now = Time::timeAsDouble();
    for (std::size_t i = 0; i < delayedDestroys_.size();) {
        if (delayedDestroys_[i].dueTime > now) {
            ++i;
            continue;
        }
        // The index stays put after the erase, because the next entry has moved into this slot.
        pendingDestroys_.push_back(delayedDestroys_[i].target);
        delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // OnDestroy may destroy more; those go in the same pass.
    for (std::size_t i = 0; i < pendingDestroys_.size(); ++i) {
        // A handle queued twice, or one whose object already went with its parent, no longer
        // resolves and is passed over.
        if (Object* object = HandleTable::Resolve(pendingDestroys_[i])) DestroyNow(*object);
    }
    pendingDestroys_.clear();
    for (UpdateList* list : {&fixedUpdates_, &updates_, &lateUpdates_}) Compact(*list);
}

void Application::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyImmediately(*gameObject);
        return;
    }
    if (auto* component = dynamic_cast<Component*>(&object)) DestroyComponentNow(*component);
}

void Application::DestroyComponentNow(Component& component) {
    // Fetched now because the erase below frees the component, after which only the owner may be
    // touched.
    GameObject& owner = component.gameObject();
    // Set ahead of Teardown, so isDestroyed() is already true inside OnDisable and OnDestroy and
    // StartRoutine refuses new routines.
    component.destroyScheduled_ = true;
    component.Teardown();
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        behaviour->StopAllRoutines();
        Forget(*behaviour);
    }
    std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    owner.MarkHierarchyChanged();
}

void Application::DestroyImmediately(GameObject& object) {
    if (!HandleTable::IsLive(object.handle())) return;
    // OnDestroy hooks may add children or components to a dying object; repeat until nothing new turns up.
    std::vector<GameObject*> doomed;
    for (bool tornDownSome = true; tornDownSome;) {
        tornDownSome = false;
        doomed.clear();
        object.VisitHierarchy([&](const GameObject& o) {
            doomed.push_back(const_cast<GameObject*>(&o));
            return true;
        });
        // The whole hierarchy is marked before the first hook runs, so hooks see every object in
        // it as dying.
        for (GameObject* o : doomed) o->destroyScheduled_ = true;
        // The call stands left of the || so that it runs for each object; on the right it would be
        // skipped after the first true.
        for (GameObject* o : doomed) tornDownSome = TeardownComponents(*o) || tornDownSome;
    }
    Transform& root = object.transform();
    object.MarkHierarchyChanged();
    // Only the root has to leave a sibling list that outlives it; its descendants go together with
    // their parents.
    std::erase(root.Siblings(), &root);
    root.parent_ = nullptr;
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
        std::size_t index = (*it)->storeIndex_;
        // Fills the gap with the last object. With five objects and index 1, the object at 4 moves
        // to 1 and gets that index before the last slot is popped. For the last object itself the
        // swap changes nothing.
        std::swap(objects_[index], objects_.back());
        objects_[index]->storeIndex_ = index;
        objects_.pop_back();
    }
}

// Returns whether anything new was torn down, which keeps the loop in DestroyImmediately going.
// The size is read again each turn because a hook may add components; components already torn down
// stay in place until their object is freed.
bool Application::TeardownComponents(GameObject& object) {
    bool tornDownSome = false;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        if (component.tornDown_) continue;
        tornDownSome = true;
        component.destroyScheduled_ = true;
        component.Teardown();
        if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
            behaviour->StopAllRoutines();
            Forget(*behaviour);
        }
    }
    return tornDownSome;
}

}  // namespace engine
