/*
 * Runs coroutines on a host behaviour and checks when they resume, in what order, and what ends
 * them. Routine bodies append words to the host's steps; a test starts routines, advances frames
 * or seconds through the fixture and compares the list. LateUpdate writes "late" into the same
 * list, which shows where in a frame a routine resumed, and is erased where only the routines' own
 * order counts. Handles tell whether a routine still runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/Waits.h"
#include "tests/support/SceneFixture.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;

// The coroutines are member functions, so a suspended one reaches steps through this object and
// must not be resumed once the host is gone.
class Host : public engine::Behaviour {
public:
    std::vector<std::string> steps;

    // The wait is taken by value so that the coroutine frame owns a copy; a reference to the
    // temporary in Waits({0.0f}) would dangle once the starting statement ends.
    Routine Waits(engine::WaitForSeconds wait) {
        steps.push_back("begin");
        co_await wait;
        steps.push_back("end");
    }
    Routine Realtime(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        steps.push_back("real");
    }
    Routine EveryFrame() {
        // Has no end of its own, so it runs until something stops it. The first tick comes at the
        // start and one more with each frame, so n frames give n + 1 ticks.
        for (;;) {
            steps.push_back("tick");
            co_await engine::NextFrame{};
        }
    }
    Routine Child() {
        steps.push_back("child begin");
        co_await engine::WaitForSeconds{0.1f};
        steps.push_back("child end");
    }
    Routine Parent() {
        steps.push_back("parent begin");
        co_await Child();
        steps.push_back("parent end");
    }
    Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame{};
        steps.push_back("end of frame");
    }
    // The frame holds only the pointer, so the flag has to outlive the wait.
    Routine Until(bool* flag) {
        co_await engine::WaitUntil{[flag] { return *flag; }};
        steps.push_back("until");
    }
    Routine Throws() {
        co_await engine::NextFrame{};
        throw std::runtime_error("routine broke");
    }
    Routine SwitchesOffItsHost() {
        steps.push_back("before");
        // The routine is itself executing when its host goes inactive, so its frame has to survive
        // up to the next suspension: "after" is recorded, "never" is not.
        gameObject().SetActive(false);
        steps.push_back("after");
        co_await engine::NextFrame{};
        steps.push_back("never");
    }
    Routine Named(std::string name, float seconds) {
        co_await engine::WaitForSeconds{seconds};
        steps.push_back(name);
    }
    // The shared pointer is copied into the frame, which keeps the operation alive while the
    // routine waits.
    Routine AwaitsOperation(std::shared_ptr<engine::AsyncOperation> operation) {
        co_await operation;
        steps.push_back("operation done");
    }
    void LateUpdate() override { steps.push_back("late"); }
};

class RoutineTest : public gloam::testing::SceneFixture {
protected:
    // Created while the fixture is being constructed, so the base must be able to create objects
    // before SetUp runs.
    Host& host = Create("Host").AddComponent<Host>();
};

using Steps = std::vector<std::string>;

TEST_F(RoutineTest, FirstStepRunsInsideStartAndZeroSecondWaitResumesNextFrame) {
    RoutineHandle handle = host.StartRoutine(host.Waits({0.0f}));
    EXPECT_EQ(host.steps, Steps{"begin"});
    EXPECT_TRUE(handle.IsRunning());
    StepFrames(1);
    // "end" stands before "late": a timed wait resumes ahead of LateUpdate in its frame.
    EXPECT_EQ(host.steps, (Steps{"begin", "end", "late"}));
    EXPECT_FALSE(handle.IsRunning());
}

struct TimedCase {
    const char* name;
    float timeScale;
    bool realtime;
    float seconds;
    // Unscaled seconds to advance. At half speed 0.9 makes 0.45 scaled seconds, short of a wait of
    // 0.5, while 1.05 makes 0.525 and passes it.
    float stepped;
    bool expectDone;
};

class TimedWaitTest : public RoutineTest, public ::testing::WithParamInterface<TimedCase> {};

TEST_P(TimedWaitTest, ResumesOnItsOwnClock) {
    const TimedCase& c = GetParam();
    // Set before the start, so that the whole wait runs at this scale.
    engine::Time::SetTimeScale(c.timeScale);
    RoutineHandle handle = c.realtime ? host.StartRoutine(host.Realtime(c.seconds))
                                      : host.StartRoutine(host.Waits({c.seconds}));
    StepSeconds(c.stepped);
    EXPECT_EQ(!handle.IsRunning(), c.expectDone) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Clocks, TimedWaitTest,
                         ::testing::Values(TimedCase{"scaled, before", 1, false, 0.5f, 0.45f, false},
                                           TimedCase{"scaled, after", 1, false, 0.5f, 0.5f, true},
                                           TimedCase{"scaled, frozen", 0, false, 0.5f, 2.0f, false},
                                           TimedCase{"scaled, half speed", 0.5f, false, 0.5f, 0.9f, false},
                                           TimedCase{"scaled, half speed, long", 0.5f, false, 0.5f, 1.05f, true},
                                           TimedCase{"real, frozen", 0, true, 0.5f, 0.5f, true},
                                           TimedCase{"real, before", 0, true, 0.5f, 0.4f, false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // Test names may hold only letters, digits and underscores, so
                             // "scaled, before" becomes "scaled__before". The cast is needed
                             // because isalnum is undefined for negative values.
                             for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// A routine that comes and goes between others (an effect's, say) frees a place a later one takes; routines
// due together still resume oldest first.
TEST_F(RoutineTest, RoutinesDueInTheSameFrameResumeInTheOrderTheyWereStarted) {
    host.StartRoutine(host.Named("a", 0.49f));
    RoutineHandle passing = host.StartRoutine(host.Named("passing", 0.2f));
    host.StartRoutine(host.Named("b", 0.49f));
    StepFrames(1);
    // Stopped before "c" starts, so that "c" can take the place between "a" and "b"; resuming by
    // place would then give a, c, b.
    engine::RoutineScheduler::Current().Stop(passing);
    // Starts a frame after the others, and its slightly shorter wait brings its due time near
    // theirs.
    host.StartRoutine(host.Named("c", 0.48f));
    host.steps.clear();
    StepSeconds(0.6f);
    std::erase(host.steps, "late");
    EXPECT_EQ(host.steps, (Steps{"a", "b", "c"}));
}

TEST_F(RoutineTest, StopByHandleEndsItAndStaleHandlesAreIgnored) {
    RoutineHandle handle = host.StartRoutine(host.EveryFrame());
    StepFrames(2);
    host.StopRoutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    RoutineHandle reused = host.StartRoutine(host.EveryFrame());
    host.StopRoutine(handle);
    EXPECT_TRUE(reused.IsRunning()) << "a stale handle must not stop the routine now in its slot";
    // One tick at the first start, two from the frames and one from the second start; neither stop
    // adds any.
    EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "tick"), 4);
}

TEST_F(RoutineTest, DeactivatingTheHostEndsRoutinesButDisablingTheBehaviourDoesNot) {
    RoutineHandle handle = host.StartRoutine(host.EveryFrame());
    host.SetEnabled(false);
    StepFrames(1);
    EXPECT_TRUE(handle.IsRunning());
    host.gameObject().SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    host.gameObject().SetActive(true);
    StepFrames(2);
    // One tick at the start and one from the frame with the behaviour disabled. Activating the
    // host again does not revive the routine, so the last two frames add none.
    EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "tick"), 2);
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentTheFrameItEndsAndStopsWithIt) {
    RoutineHandle parent = host.StartRoutine(host.Parent());
    // The child's first step also runs inside the parent's start, with no frame in between.
    EXPECT_EQ(host.steps, (Steps{"parent begin", "child begin"}));
    StepSeconds(0.1f);
    EXPECT_FALSE(parent.IsRunning());
    std::erase(host.steps, "late");
    EXPECT_EQ(host.steps, (Steps{"parent begin", "child begin", "child end", "parent end"}));

    host.steps.clear();
    parent = host.StartRoutine(host.Parent());
    // Taken while parent and child both wait; a nested routine counts as a running one of its own.
    std::size_t running = app().routines().runningCount();
    host.StopRoutine(parent);
    EXPECT_EQ(app().routines().runningCount(), running - 2) << "stopping the parent stops the child it waits on";
    StepSeconds(0.5f);
    EXPECT_EQ(std::count(host.steps.begin(), host.steps.end(), "child end"), 0);
}

TEST_F(RoutineTest, EndOfFrameWaitResumesAfterLateUpdateOfTheSameFrame) {
    host.StartRoutine(host.EndOfFrame());
    StepFrames(1);
    EXPECT_EQ(host.steps, (Steps{"late", "end of frame"}));
}

TEST_F(RoutineTest, PredicateAndOperationWaits) {
    bool flag = false;
    auto operation = std::make_shared<engine::AsyncOperation>();
    host.StartRoutine(host.Until(&flag));
    host.StartRoutine(host.AwaitsOperation(operation));
    StepFrames(3);
    std::erase(host.steps, "late");
    EXPECT_TRUE(host.steps.empty());
    // Both waits are met before the same frame, so the final list also shows that they resume in
    // starting order.
    flag = true;
    operation->Complete();
    StepFrames(1);
    std::erase(host.steps, "late");
    EXPECT_EQ(host.steps, (Steps{"until", "operation done"}));
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndIsLoggedWithTheHost) {
    RoutineHandle handle = host.StartRoutine(host.Throws());
    // The exception must not escape from here, or the checks below would not be reached.
    StepFrames(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Routine of 'Host' (")) << log.entries().size();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "routine broke"));
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsHostFinishesItsStepThenEnds) {
    RoutineHandle handle = host.StartRoutine(host.SwitchesOffItsHost());
    // The first step ran inside StartRoutine and switched the host off there, so the handle has
    // already ended when it is returned.
    EXPECT_FALSE(handle.IsRunning());
    StepFrames(2);
    EXPECT_EQ(host.steps, (Steps{"before", "after"}));
}

TEST_F(RoutineTest, DestroyingTheHostWhileRoutinesWaitFreesThem) {
    host.StartRoutine(host.EveryFrame());
    host.StartRoutine(host.Parent());
    // Three routines wait at this point, counting the parent's child. The count is read two frames
    // later, so they need not be gone when Destroy returns.
    engine::Object::Destroy(host.gameObject());
    StepFrames(2);
    EXPECT_EQ(app().routines().runningCount(), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveHostIsAnErrorNotARoutine) {
    host.gameObject().SetActive(false);
    // The refusal shows in the log and in a handle that does not run, not as an exception.
    RoutineHandle handle = host.StartRoutine(host.EveryFrame());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "couldn't be started"));
}

}  // namespace
