/*
 * Checks in which order a state machine exits, enters and ticks its states, and which conditions
 * it evaluates on the way. The states append each call to one shared journal, and Take() hands
 * that over and empties it, so each comparison covers the steps since the last one. Counted()
 * conditions add how often the machine asked. Most tests use the fixture's machine and its three
 * states; the table-driven ones build a fresh machine per case so that transitions do not pile up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/ai/StateMachine.h"

namespace gloam::testing {
namespace {

// Writes each call into a shared journal: "A+" entry, "A-" exit, "A" tick.
class JournalState final : public IState {
public:
    // Keeps a reference to the journal, which must therefore outlive the state.
    JournalState(std::string name, std::vector<std::string>& journal, bool selfEntry = true)
        : name_(std::move(name)), journal_(journal), selfEntry_(selfEntry) {}
    void Tick() override {
        ++ticks;
        journal_.push_back(name_);
    }
    void OnEnter() override {
        // Starts over on re-entry too, so the count covers the present stay in the state.
        ticks = 0;
        journal_.push_back(name_ + "+");
    }
    void OnExit() override { journal_.push_back(name_ + "-"); }
    // Decides whether an any-transition may re-enter the current state. A state's own transition
    // to itself goes ahead regardless of the answer.
    bool CanTransitionIntoSelf() override { return selfEntry_; }
    int ticks = 0;

private:
    std::string name_;
    std::vector<std::string>& journal_;
    bool selfEntry_;
};

class StateMachineTest : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;

    Lines Take() { return std::exchange(journal, {}); }
    // A condition that counts its evaluations.
    StateMachine::Predicate Counted(bool& holds, int& evaluations) {
        // Captures both by reference, so a test can flip the condition between ticks. The two
        // variables must live as long as the machine may still evaluate it.
        return [&holds, &evaluations] {
            ++evaluations;
            return holds;
        };
    }

    // The order of these members matters: the machine is built before the states it makes, and the
    // journal they write to is built first and destroyed last.
    Lines journal;
    StateMachine machine;
    JournalState& a = machine.Make<JournalState>("A", journal);
    JournalState& b = machine.Make<JournalState>("B", journal);
    JournalState& stubborn = machine.Make<JournalState>("S", journal, false);
};

TEST_F(StateMachineTest, AChangeExitsEntersAndTicksTheNewStateInOneStepAndSetStateRestarts) {
    bool go = false;
    machine.AddTransition(a, b, [&] { return go; });
    machine.SetState(a);
    machine.Tick();
    go = true;
    machine.Tick();
    EXPECT_EQ(Take(), (Lines{"A+", "A", "A-", "B+", "B"}));
    // Setting the state that is already current exits and enters it again, without a tick.
    machine.SetState(b);
    EXPECT_EQ(Take(), (Lines{"B-", "B+"}));
}

TEST_F(StateMachineTest, APausedMachineNeitherTestsNorTicksAndResumesWithoutReentering) {
    bool go = true;
    int evaluations = 0;
    machine.AddTransition(a, b, Counted(go, evaluations));
    machine.SetState(a);
    machine.IsPaused = true;
    machine.Tick();
    EXPECT_EQ(evaluations, 0);
    EXPECT_EQ(Take(), (Lines{"A+"}));
    // The condition held throughout the pause, so the first tick afterwards changes state at once,
    // with no second entry into A before it.
    machine.IsPaused = false;
    machine.Tick();
    EXPECT_EQ(Take(), (Lines{"A-", "B+", "B"}));
}

// Which transition fires, and which conditions are evaluated, for a table of set-ups.
TEST_F(StateMachineTest, AnyTransitionsComeFirstAndRespectExceptionsAndSelfEntry) {
    // The current state's own transition leads back to itself, so when that one fires, the journal
    // shows the current state restarting. In the second case the any-transition is barred and not
    // evaluated, and the journal therefore reads A-, A+, A.
    struct Case {
        const char* name;
        IState* current;
        IState* anyTarget;
        bool excepted;
        bool perStateHolds;
        Lines expected;
        int anyEvaluations;
    };
    const std::vector<Case> cases = {
        {"any wins over the state's own", &a, &b, false, true, {"A-", "B+", "B"}, 1},
        {"an excepted state is not even asked", &a, &b, true, true, {"A-", "A+", "A"}, 0},
        {"into a self-refusing current state it is skipped", &stubborn, &stubborn, false, false, {"S"}, 0},
        {"into a current state that allows it, it restarts", &a, &a, false, false, {"A-", "A+", "A"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateMachine m;
        bool holds = true;
        int anyEvaluations = 0;
        std::vector<IState*> exceptions;
        if (c.excepted) exceptions.push_back(c.current);
        m.AddTransition(*c.current, *c.current, [&] { return c.perStateHolds; });
        m.AddAnyTransition(*c.anyTarget, Counted(holds, anyEvaluations), exceptions);
        m.SetState(*c.current);
        // Drops the entry written by SetState, so that the comparison covers the tick alone.
        Take();
        m.Tick();
        EXPECT_EQ(Take(), c.expected);
        EXPECT_EQ(anyEvaluations, c.anyEvaluations);
    }
}

TEST_F(StateMachineTest, APerStateSelfTransitionRestartsEvenAStateThatRefusesSelfEntry) {
    machine.AddTransition(stubborn, stubborn, [] { return true; });
    machine.SetState(stubborn);
    machine.Tick();
    EXPECT_EQ(Take(), (Lines{"S+", "S-", "S+", "S"}));
}

TEST_F(StateMachineTest, TheFirstHoldingTransitionFiresAndLaterOnesAreNotEvaluated) {
    bool yes = true;
    // Both conditions read the same true flag, so the order in which they were added decides: the
    // first is asked once and the second not at all.
    int first = 0;
    int second = 0;
    machine.AddTransition(a, b, Counted(yes, first));
    machine.AddTransition(a, stubborn, Counted(yes, second));
    machine.SetState(a);
    machine.Tick();
    EXPECT_EQ(machine.GetCurrentState(), &b);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(StateMachineTest, WeightedDrawsPickByRunningSumsOfTheSharedGenerator) {
    struct Case {
        std::vector<int> probabilities;
        int expectedFirst;  // out of 1000 draws
        int tolerance;
    };
    for (const Case& c : std::vector<Case>{{{100, 0}, 1000, 0}, {{0, 100}, 0, 0}, {{50, 50}, 500, 50}, {{30, 70}, 300, 50}}) {
        SCOPED_TRACE(::testing::PrintToString(c.probabilities));
        // The generator is shared, so seeding it for each case makes the draws repeatable and
        // independent of the cases before.
        engine::SharedRandom::Seed(99);
        StateMachine m;
        JournalState& from = m.Make<JournalState>("F", journal);
        JournalState& first = m.Make<JournalState>("1", journal);
        JournalState& second = m.Make<JournalState>("2", journal);
        m.AddTransitionMultipleChoice(from, {&first, &second}, c.probabilities, [] { return true; });
        m.AddTransition(first, from, [] { return true; });
        m.AddTransition(second, from, [] { return true; });
        m.SetState(from);
        int firsts = 0;
        // Each tick makes one change, and every second one leads back to the start, so 2000 ticks
        // make 1000 draws.
        for (int i = 0; i < 2000; ++i) {
            m.Tick();
            if (m.GetCurrentState() == &first) ++firsts;
        }
        EXPECT_NEAR(firsts, c.expectedFirst, c.tolerance);
    }
    // The boundary: with [30, 70] a draw of 29 is the first target and 30 the second.
    StateMachine::Transition split({&a, &b}, {30, 70}, [] { return true; });
    // The running sums are 30 and 100, and a draw takes the first target whose sum is above it: 29
    // is below 30, while 30 is not and goes on to 100.
    EXPECT_EQ(split.Pick(29), &a);
    EXPECT_EQ(split.Pick(30), &b);
}

TEST_F(StateMachineTest, BadProbabilitiesAreRefusedAtSetUp) {
    // The sums are 99 and 101, then two lists that do add up to 100 but have one weight for two
    // targets, or a negative weight.
    for (const std::vector<int>& bad : std::vector<std::vector<int>>{{50, 49}, {50, 51}, {100}, {150, -50}}) {
        SCOPED_TRACE(::testing::PrintToString(bad));
        EXPECT_THROW(machine.AddTransitionMultipleChoice(a, {&a, &b}, bad, [] { return true; }), std::invalid_argument);
    }
    // The loop has already required this list to throw; here the exact message is compared.
    try {
        machine.AddTransitionMultipleChoice(a, {&a, &b}, {50, 49}, [] { return true; });
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Multiple choice transitions but probabilities don't sum up to 100");
    }
    machine.SetState(a);
    machine.Tick();  // nothing was added
    EXPECT_EQ(machine.GetCurrentState(), &a);
}

TEST_F(StateMachineTest, AnEntryThatThrowsLeavesNoStateCurrentAndAnEmptyMachineTicksHarmlessly) {
    class Failing final : public IState {
    public:
        void Tick() override { ADD_FAILURE() << "ticked"; }
        void OnEnter() override { throw std::invalid_argument("no"); }
        void OnExit() override {}
    };
    StateMachine empty;
    empty.Tick();
    Failing& failing = machine.Make<Failing>();
    // Its condition holds at once, so if the failed state had stayed current, the tick below would
    // move on to A and add to the journal.
    machine.AddTransition(failing, a, [] { return true; });
    machine.SetState(a);
    // A is exited before the new state's entry throws, and the machine does not go back to it: the
    // journal ends with A- and no state is current.
    EXPECT_THROW(machine.SetState(failing), std::invalid_argument);
    EXPECT_EQ(machine.GetCurrentState(), nullptr);
    machine.Tick();
    EXPECT_EQ(Take(), (Lines{"A+", "A-"}));
}

}  // namespace
}  // namespace gloam::testing
