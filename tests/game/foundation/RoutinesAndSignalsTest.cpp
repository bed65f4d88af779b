/*
 * Checks delayed calls, group waits on coroutines, timed destruction, and the one-shot signal and
 * boolean trigger. The routine tests record steps or count calls while frames and seconds are
 * stepped by hand, so what matters is the frame on which something happens and which object hosts
 * the routine. The signal tests need no frames, as callbacks run inside Trigger, Subscribe, Init
 * or SetValue, and they compare the exact order and number of calls.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Time.h"
#include "game/foundation/CoroutineExtensions.h"
#include "game/foundation/CoroutineRunner.h"
#include "game/foundation/DestroyMe.h"
#include "game/foundation/OneShotSignal.h"
#include "game/foundation/TriggerBool.h"
#include "game/foundation/UtilityFunctions.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Routine;
using gloam::UtilityFunctions;

class Host : public engine::Behaviour {
public:
    std::vector<std::string> steps;

    // The name is taken by value because the coroutine still needs it after the caller's string is
    // gone. With 0 frames the loop never waits, so "begins" and "ends" are recorded in one go.
    Routine Frames(std::string name, int frames) {
        steps.push_back(name + " begins");
        for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
        steps.push_back(name + " ends");
    }
    // The members run on this host too, so switching the host off would stop both them and the
    // routine waiting for them.
    Routine AwaitAll(std::vector<Routine> routines) {
        co_await gloam::CoroutineExtensions::WaitAll(*this, std::move(routines));
        steps.push_back("all done");
    }
    Routine AwaitAny(std::vector<Routine> routines) {
        co_await gloam::CoroutineExtensions::WaitAny(*this, std::move(routines));
        steps.push_back("any done");
    }
};

class RoutinesTest : public gloam::testing::SceneFixture {
protected:
    Host& host = Create("Host").AddComponent<Host>();
    using Steps = std::vector<std::string>;

    std::vector<Routine> Group(std::initializer_list<std::pair<const char*, int>> members) {
        std::vector<Routine> routines;
        for (const auto& [name, frames] : members) routines.push_back(host.Frames(name, frames));
        return routines;
    }
};

TEST_F(RoutinesTest, DelayedCallsRunLaterOnTheirWaitAndNeverWhenStopped) {
    int calls = 0;
    // A delay of 0 still puts the call off to the next frame, so callers can rely on it never
    // running before DelayedCall returns.
    UtilityFunctions::DelayedCall([&] { ++calls; }, 0);
    EXPECT_EQ(calls, 0) << "never inside the call";
    StepFrames(1);
    EXPECT_EQ(calls, 1);

    engine::Time::SetTimeScale(0);
    // Counts real time and so finishes at time scale 0, where a wait in scaled seconds would not
    // move.
    UtilityFunctions::DelayedCall([&] { ++calls; }, engine::WaitForSecondsRealtime{0.5f});
    engine::RoutineHandle stopped = UtilityFunctions::DelayedCall([&] { ++calls; }, 0.1f);
    // This operation finishes only when Complete is called, so the test decides when the third
    // call is released.
    auto load = std::make_shared<engine::AsyncOperation>();
    UtilityFunctions::DelayedCall([&] { ++calls; }, load);
    // An empty callback and, below, an empty handle are both accepted quietly; the error count at
    // the end checks this.
    UtilityFunctions::DelayedCall(nullptr, 0.0f);
    gloam::CoroutineRunner::Instance()->StopCoroutineHandle(stopped);
    gloam::CoroutineRunner::Instance()->StopCoroutineHandle({});
    StepSeconds(0.5f);
    EXPECT_EQ(calls, 2) << "real time runs while the game is paused; the stopped call never runs";
    load->Complete();
    StepFrames(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(RoutinesTest, RunnerRoutinesOutliveTheirStarterAndEndWithTheScene) {
    int calls = 0;
    // DelayedCall takes no host, so destroying this one must not affect the calls made after it.
    engine::Object::Destroy(host.gameObject());
    UtilityFunctions::DelayedCall([&] { ++calls; }, 0.2f);
    UtilityFunctions::DelayedCall([&] { ++calls; }, 1.0f);
    StepSeconds(0.3f);
    EXPECT_EQ(calls, 1);
    // The one-second call is still pending at 0.3 s. By 1.3 s it would have run, so a count still
    // at 1 shows that the scene change ended it.
    LoadScene(3, "Next", [](engine::Scene&) {});
    StepSeconds(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutinesTest, WaitAllEndsWithTheLastRoutineAndWaitAnyWithTheFirst) {
    host.StartRoutine(host.AwaitAll(Group({{"a", 1}, {"b", 2}})));
    EXPECT_EQ(host.steps, (Steps{"a begins", "b begins"})) << "each member's first step ran at once, in order";
    StepFrames(1);
    EXPECT_EQ(host.steps.back(), "a ends");
    // Routine b ends on the second frame; the extra frame leaves time for the waiting routine to
    // wake and record "all done".
    StepFrames(2);
    EXPECT_EQ(host.steps, (Steps{"a begins", "b begins", "a ends", "b ends", "all done"}));

    host.steps.clear();
    // The quick member has no frames to wait for and ends as it starts, so one frame is enough for
    // the waiter while slow still has most of its 5 frames to go.
    host.StartRoutine(host.AwaitAny(Group({{"slow", 5}, {"quick", 0}})));
    StepFrames(1);
    EXPECT_EQ(host.steps, (Steps{"slow begins", "quick begins", "quick ends", "any done"}));

    host.steps.clear();
    host.StartRoutine(host.AwaitAll({}));
    host.StartRoutine(host.AwaitAny({}));
    // Only the second frame since slow began, so even if it is still running it cannot add "slow
    // ends" to the list.
    StepFrames(1);
    EXPECT_EQ(host.steps, (Steps{"all done", "any done"})) << "an empty group does not wait";
}

TEST_F(RoutinesTest, AGroupMemberStoppedWithItsHostCountsAsFinished) {
    Host& other = Create("Other").AddComponent<Host>();
    // The routines write to host's steps but are started on other, so it is other's state that
    // decides whether they keep running.
    auto group = gloam::CoroutineExtensions::WaitAll(other, Group({{"endless", 1000}}));
    StepFrames(2);
    EXPECT_TRUE(group->keepWaiting());
    other.gameObject().SetActive(false);
    // Asked without stepping a frame: the stop has to show as soon as the object is switched off.
    EXPECT_FALSE(group->keepWaiting()) << "a stopped routine has ended; it must not hold the wait for ever";
}

TEST_F(RoutinesTest, DestroyMeWaitsItsDurationAfterItsFirstFrame) {
    // The stepped time comes on top of one first frame, which is run separately and does not count
    // towards the duration.
    struct Case {
        float duration;
        float stepped;
        bool gone;
    };
    // Durations of 0 and below are over after the first frame alone. With 0.5 s the object is
    // still there at 0.4 s and gone at 0.55 s.
    for (Case c : {Case{0, 0, true}, Case{-1, 0, true}, Case{0.5f, 0.4f, false}, Case{0.5f, 0.55f, true}}) {
        // A Ref turns false once its object is destroyed, so it can still be tested afterwards,
        // when a plain pointer would dangle.
        engine::Ref<engine::GameObject> object = &Create("Doomed");
        object->AddComponent<gloam::DestroyMe>().duration = c.duration;
        StepFrames(1);
        StepSeconds(c.stepped);
        EXPECT_EQ(!object, c.gone) << c.duration << " after " << c.stepped;
    }
}

class SignalTest : public gloam::testing::SceneFixture {};

TEST_F(SignalTest, FiresOnceAndLateSubscribersRunAtOnceWithTheKeptValue) {
    gloam::OneShotSignal<int> signal;
    std::vector<int> got;
    gloam::Handler<const int&> twice = [&](const int& v) { got.push_back(v); };
    signal.Subscribe(twice);
    // Registrations are not merged: the same handler added twice is called twice, which gives the
    // two 4s below.
    signal.Subscribe(twice);
    // An empty handler is accepted and skipped when the signal fires.
    signal.Subscribe({});
    EXPECT_EQ(signal.t(), nullptr);
    signal.Trigger(4);
    // The signal has already fired, so the 9 reaches nobody and does not replace the kept 4.
    signal.Trigger(9);
    EXPECT_EQ(got, (std::vector<int>{4, 4}));
    signal.Subscribe([&](const int& v) { got.push_back(v * 10); });
    EXPECT_EQ(got, (std::vector<int>{4, 4, 40}));
    EXPECT_TRUE(signal.isFired());
    EXPECT_EQ(*signal.t(), 4);
}

// The save system's load signals see subscribers join while they fire; a trigger from inside changes nothing.
TEST_F(SignalTest, ACallbackSubscribedDuringTheFiringRunsOnceWithTheValue) {
    gloam::OneShotSignal<int> signal;
    std::vector<int> got;
    gloam::Handler<const int&> late = [&](const int& v) { got.push_back(v * 10); };
    // Trigger(4) records 4, then late joins during the firing and runs with the kept value, adding
    // 40. The inner Trigger(9) has no effect; otherwise a 9 or 90 would show up.
    signal.Subscribe([&](const int& v) {
        got.push_back(v);
        signal.Subscribe(late);
        signal.Trigger(9);
    });
    signal.Trigger(4);
    EXPECT_EQ(got, (std::vector<int>{4, 40}));
    signal.Trigger(5);
    EXPECT_EQ(got, (std::vector<int>{4, 40})) << "the late callback is not stored";
    EXPECT_EQ(*signal.t(), 4);

    gloam::OneShotSignal<> plain;
    int calls = 0;
    // The form without a value follows the same rule: the inner callback joins during the firing
    // and runs once.
    plain.Subscribe([&] { plain.Subscribe([&] { ++calls; }); });
    plain.Trigger();
    EXPECT_EQ(calls, 1);
}

TEST_F(SignalTest, UnsubscribeRemovesTheLastRegistrationAndAThrowingCallbackLeavesItUnfired) {
    gloam::OneShotSignal<> signal;
    int calls = 0;
    gloam::Handler<> counted = [&] { ++calls; };
    signal.Subscribe(counted);
    signal.Subscribe(counted);
    // Takes away one of the two equal registrations, so counted is still called once per firing.
    signal.Unsubscribe(counted);
    gloam::Handler<> failing = [] { throw std::runtime_error("subscriber broke"); };
    // Added after counted, so counted has already run when this one throws. The exception leaves
    // Trigger and the signal stays unfired, so a later Trigger calls the remaining subscribers
    // again.
    signal.Subscribe(failing);
    EXPECT_THROW(signal.Trigger(), std::runtime_error);
    EXPECT_FALSE(signal.isFired());
    signal.Unsubscribe(failing);
    signal.Trigger();
    EXPECT_EQ(calls, 2) << "once in the failed trigger, once in the good one";
    EXPECT_TRUE(signal.isFired());
}

TEST_F(SignalTest, TriggerBoolCallsBackOnChangesOnlyAndInitShowsTheStartValue) {
    gloam::TriggerBool flag;
    std::vector<std::string> calls;
    flag.onTrue.Add([&] { calls.push_back("true"); });
    flag.onFalse.Add([&] { calls.push_back("false"); });
    flag.onValueChanged.Add([&] { calls.push_back("changed"); });
    // Reports the starting false through onFalse but not through onValueChanged. Setting false
    // again is silent, the first true calls onTrue and then onValueChanged, and the second true is
    // silent.
    flag.Init();
    flag.SetValue(false);
    flag.SetValue(true);
    flag.SetValue(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"false", "true", "changed"}));
    EXPECT_TRUE(flag);
}

}  // namespace
