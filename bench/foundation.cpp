/*
 * Measures the game's shared services: the event bus, tweens and the object pool. The bus is set
 * against a plain loop of function calls over the same listeners, and the game's own routine-based
 * tweens against those of the tweening library. The pool is timed close to its worst case, with
 * one free copy left. Counters and animated values are read after most of the loops, so that the
 * measured work has a visible result.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/ObjectPooler.h"
#include "game/foundation/Tween.h"

namespace {

using gloam::EventHandler;
using gloam::EventManager;
using gloam::EventParam;

constexpr int kListeners = 10;
constexpr int kTweens = 500;

class Listener : public engine::Behaviour {
public:
    int heard = 0;
    // Both branches add something, so every call reads the parameter and leaves a trace in the
    // count.
    void Hear(const EventParam& param) { heard += param.AdditionalParam().HasValue() ? 1 : 2; }
};

// Ten bound listeners on the bus: the ratio to the plain loop below is what the bus adds (target: 2x).
void BM_TriggerEventTo10Listeners(benchmark::State& state) {
    engine::Application app;
    engine::GameObject::Create("Bus").AddComponent<EventManager>();
    std::vector<Listener*> listeners;
    for (int i = 0; i < kListeners; ++i) {
        listeners.push_back(&engine::GameObject::Create().AddComponent<Listener>());
        // The bus component was created above, before the first registration. Each listener is
        // bound as its own handler, so one trigger makes ten calls.
        EventManager::StartListening(EventManager::CharacterDeath, EventHandler::Bind(*listeners.back(), &Listener::Hear));
    }
    engine::GameObject& victim = engine::GameObject::Create("Victim");
    for (auto _ : state) EventManager::TriggerEvent(EventManager::CharacterDeath, EventParam(victim, nullptr));
    benchmark::DoNotOptimize(listeners.front()->heard);
    state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_TriggerEventTo10Listeners);

void BM_PlainLoopOf10FunctionCalls(benchmark::State& state) {
    engine::Application app;
    std::vector<Listener*> listeners;
    std::vector<std::function<void(const EventParam&)>> calls;
    for (int i = 0; i < kListeners; ++i) {
        Listener* listener = &engine::GameObject::Create().AddComponent<Listener>();
        listeners.push_back(listener);
        // Captures the pointer by value, since the loop variable is gone by the time the call is
        // made.
        calls.emplace_back([listener](const EventParam& param) { listener->Hear(param); });
    }
    engine::GameObject& victim = engine::GameObject::Create("Victim");
    for (auto _ : state) {
        // Built anew in each pass, as the bus benchmark does, so the cost of making the parameter
        // falls on both sides of the ratio.
        EventParam param(victim, nullptr);
        for (const auto& call : calls) call(param);
    }
    benchmark::DoNotOptimize(listeners.front()->heard);
    state.SetItemsProcessed(state.iterations() * kListeners);
}
BENCHMARK(BM_PlainLoopOf10FunctionCalls);

// 500 of the game's alpha tweens running as routines on the shared host, one frame each iteration.
void BM_FrameWith500TweenRoutines(benchmark::State& state) {
    engine::Application app;
    std::vector<engine::CanvasGroup*> groups;
    for (int i = 0; i < kTweens; ++i) {
        auto* group = &engine::GameObject::Create().AddComponent<engine::CanvasGroup>();
        groups.push_back(group);
        // The routines run on the shared runner and not on the groups' own objects, so a single
        // host steps all 500. The length of 1e9 keeps them from finishing while frames are timed.
        gloam::CoroutineRunner::Instance()->StartRoutine(
            gloam::Tween::CanvasGroupAlphaSDT(group, 0, 1, 1e9f, 0, 0, engine::AnimationCurve::EaseInOut(0, 0, 1, 1), false, nullptr));
    }
    for (auto _ : state) app.Tick();
    benchmark::DoNotOptimize(groups.front()->alpha());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_FrameWith500TweenRoutines);

// 500 tweens of the tweening library, one frame each iteration.
void BM_FrameWith500LibraryTweens(benchmark::State& state) {
    engine::Application app;
    std::vector<engine::Transform*> transforms;
    for (int i = 0; i < kTweens; ++i) {
        auto* transform = &engine::GameObject::Create().transform();
        transforms.push_back(transform);
        // Uses the same length and easing curve as the routine version, so the comparison is about
        // how the tweens are driven. They animate scale here where the others animate alpha.
        engine::Tweens::LocalScale(*transform, {2, 2, 2}, 1e9f)
            ->SetEase(engine::AnimationCurve::EaseInOut(0, 0, 1, 1))
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (auto _ : state) app.Tick();
    benchmark::DoNotOptimize(transforms.front()->localScale());
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_FrameWith500LibraryTweens);

// A pool of 100 copies with 99 in use: each request scans the whole list to the one free copy.
void BM_GetPooledObjectFromPoolOf100(benchmark::State& state) {
    engine::Application app;
    engine::GameObject& prefab = engine::GameObject::Create("Bolt");
    auto& pooler = engine::GameObject::Create("Pooler").AddComponent<gloam::ObjectPooler>();
    gloam::ObjectPoolItem item(&prefab);
    item.amountToPool = 100;
    // With expansion off the pool stays at 100 copies, which keeps the length of the scan fixed.
    item.shouldExpand = false;
    pooler.itemsToPool.push_back(item);
    // The item is listed before this first frame, so the pooler has it when it starts up.
    app.Tick();
    // Activating a copy is what marks it as in use. Without that, each request would return the
    // same free copy and the scan would stop at once.
    for (int i = 0; i < 99; ++i) pooler.GetPooledObject(prefab)->SetActive(true);
    // The copy returned here is never activated, so it stays the one free copy and each pass
    // repeats the same full scan.
    for (auto _ : state) benchmark::DoNotOptimize(pooler.GetPooledObject(prefab));
}
BENCHMARK(BM_GetPooledObjectFromPoolOf100);

}  // namespace
