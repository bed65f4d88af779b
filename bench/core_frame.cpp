/*
 * Puts figures on the engine's basic per-frame and per-access costs. Frames full of trivial
 * updates are set against a plain loop of virtual calls, and a checked reference against a raw
 * pointer. Two more benchmarks time frames with thousands of suspended routines and component
 * lookups by type. The application is created first in each one, before the objects it is to run.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Waits.h"

namespace {

class Empty : public engine::Behaviour {
public:
    // The barrier gives the otherwise empty body something the compiler must keep, so the calls
    // stay measurable.
    void Update() override { benchmark::ClobberMemory(); }
};

constexpr int kBehaviours = 1000;

void BM_FrameWith1000EmptyUpdates(benchmark::State& state) {
    engine::Application app;
    for (int i = 0; i < kBehaviours; ++i) engine::GameObject::Create().AddComponent<Empty>();
    // An untimed first frame takes the start-up work of the new components out of the measurement.
    app.Tick();
    for (auto _ : state) app.Tick();
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_FrameWith1000EmptyUpdates);

// The same objects called by a plain loop of virtual calls: the ratio to the frame above is what the
// frame loop adds (target: at most 3x).
void BM_PlainVirtualLoopOf1000(benchmark::State& state) {
    engine::Application app;
    std::vector<engine::Behaviour*> objects;
    for (int i = 0; i < kBehaviours; ++i) objects.push_back(&engine::GameObject::Create().AddComponent<Empty>());
    for (auto _ : state) {
        for (engine::Behaviour* object : objects) object->Update();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PlainVirtualLoopOf1000);

void BM_RefAccess(benchmark::State& state) {
    engine::Application app;
    engine::Ref<engine::GameObject> ref = engine::GameObject::Create();
    for (auto _ : state) benchmark::DoNotOptimize(ref->layer());
}
BENCHMARK(BM_RefAccess);

void BM_RawPointerAccess(benchmark::State& state) {
    engine::Application app;
    engine::GameObject* object = &engine::GameObject::Create();
    // Hides where the pointer came from, so the compiler cannot use what it knows of the new
    // object to shortcut the read in the loop.
    benchmark::DoNotOptimize(object);
    for (auto _ : state) benchmark::DoNotOptimize(object->layer());
}
BENCHMARK(BM_RawPointerAccess);

class Waiter : public engine::Behaviour {
public:
    engine::Routine WaitForever() {
        // A routine whose wait runs out begins another, so the number of waiting routines stays at
        // 10,000 however many frames are timed.
        for (;;) {
            co_await engine::WaitForSeconds{1000.0f};
        }
    }
};

void BM_FrameWith10000WaitingRoutines(benchmark::State& state) {
    engine::Application app;
    auto& host = engine::GameObject::Create().AddComponent<Waiter>();
    // Each call to WaitForever makes a coroutine of its own, so one host carries 10,000
    // independent waits.
    for (int i = 0; i < 10000; ++i) host.StartRoutine(host.WaitForever());
    app.Tick();
    for (auto _ : state) app.Tick();
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_FrameWith10000WaitingRoutines);

class Wanted : public engine::Behaviour {};
class NeverThere : public engine::Behaviour {};

// Lookups by type on an object of eight components, the one asked for last; and one for a type it lacks.
void BM_GetComponentAmongEight(benchmark::State& state) {
    engine::Application app;
    engine::GameObject& object = engine::GameObject::Create();
    for (int i = 0; i < 6; ++i) object.AddComponent<Empty>();
    object.AddComponent<Wanted>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(object.GetComponent<Wanted>());
        benchmark::DoNotOptimize(object.GetComponent<NeverThere>());
    }
    // Each pass does one lookup that succeeds and one that fails, so the reported rate is an
    // average of the two.
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_GetComponentAmongEight);

}  // namespace
