#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Waits.h"
#include "game/foundation/CoroutineRunner.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace gloam {

// Small helpers used everywhere. The random ones draw from the game's shared generator (half-open ranges).
struct UtilityFunctions {
    template <class T1, class T2>
    struct Pair {
        Pair(T1 x, T2 y) : first(std::move(x)), second(std::move(y)) {}
        T1 first;
        T2 second;
    };

    // min + u × (max − min), u in [0, 1).
    static float NextFloat(float min, float max);
    static float NextFloat(float max) { return NextFloat(0.0f, max); }
    // [min, max); min when the range is empty.
    static int NextInt(int min, int max) { return engine::SharedRandom::Next(min, max); }
    static int NextInt(int max) { return NextInt(0, max); }
    // -1 or +1, never 0.
    static float RandomSign() { return (static_cast<float>(NextInt(0, 2)) - 0.5f) * 2.0f; }

    // Fisher-Yates from the end.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n > 1;) {
            int k = engine::SharedRandom::Next(n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // Calls back after `waitFor` seconds of scaled time, on the shared routine host; never inside this call.
    static engine::RoutineHandle DelayedCall(std::function<void()> callback, float waitFor) {
        return DelayedCall(std::move(callback), engine::WaitForSeconds{waitFor});
    }
    // Calls back once any wait a routine can await is over.
    template <class Wait>
        requires(!std::is_arithmetic_v<Wait>)
    static engine::RoutineHandle DelayedCall(std::function<void()> callback, Wait waitFor) {
        return CoroutineRunner::Instance()->StartRoutine(DelayedCallCoroutine(std::move(callback), std::move(waitFor)));
    }
    template <class Wait>
    static engine::Routine DelayedCallCoroutine(std::function<void()> callback, Wait waitFor) {
        co_await std::move(waitFor);
        if (callback) callback();
    }

    // Where a shot from `interceptorPos` at `targetSpeed` meets a target moving from `targetPos` at
    // `targetVel`; none when it never can.
    static std::optional<engine::Vector3> CalcIntercept(engine::Vector3 targetPos, engine::Vector3 targetVel,
                                                        engine::Vector3 interceptorPos, float targetSpeed);

    // 1 to 3999; "" otherwise.
    static std::string Arabic2Roman(int inputNumber);
    // 0.257 gives "25%".
    static std::string Percentage01To0100(float normalized);
    static int RepeatIndex(int index, int start, int count);
    static void SetActive(engine::GameObject* object, bool active);
    static bool IsGameObjectInLayerMask(const engine::GameObject& object, int mask);

    // A copy of a particle effect's template at a pose, destroyed once its longest system has played out;
    // none without a template. Throws (after making the copy) when the template has no particle system.
    static engine::GameObject* SpawnParticles(const engine::GameObject* prefab, engine::Vector3 position,
                                              engine::Quaternion rotation);

    // The system of the object and its active descendants whose duration plus largest start lifetime is
    // longest (the first of equals); none when every such time is 0 or less. Throws when there is none.
    static engine::ParticleSystem* GetLongestParticleSystem(const engine::GameObject& object);
};

}  // namespace gloam
