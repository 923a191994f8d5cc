/*
 * Drives a state machine through changes of state and checks the order of the calls and events
 * that follow. The two states and the three event handlers append words to one shared string, so a
 * single comparison shows which steps ran and in what order. Reading it through TakeTrace also
 * empties it, so each check covers just the steps since the last one.
 */
#include "common/messaging/state_machine.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/format.h"

namespace Wallkeep {
namespace {

struct TracedState : State {
    TracedState(int id, std::string& trace) : State(id), Trace(trace) {}

    void Enter() override {
        Trace += Format("enter{0} ", GetId());
        OnEnter();
    }

    void Leave() override {
        Trace += Format("leave{0} ", GetId());
        OnLeave();
    }

    std::string& Trace;
    std::function<void()> OnEnter = [] {};
    std::function<void()> OnLeave = [] {};
};

class StateMachineTest : public testing::Test {
protected:
    StateMachineTest() {
        // A null state is written as 0, so no state under test may use 0 as its id.
        static constexpr auto IdOf = [](State* state) { return state ? state->GetId() : 0; };
        // Two goes in before One, and the Foreach test expects the visits in that order.
        Machine.RegisterState(&Two);
        Machine.RegisterState(&One);
        Machine.OnAfterStateLeave +=
            [this](StateMachine&, State* state) { Trace += Format("left{0} ", IdOf(state)); };
        Machine.OnAfterStateEnter +=
            [this](StateMachine&, State* state) { Trace += Format("entered{0} ", IdOf(state)); };
        Machine.OnStateChanged += [this](StateMachine&, State* from, State* to) {
            Trace += Format("{0}>{1} ", IdOf(from), IdOf(to));
        };
    }

    std::string TakeTrace() { return std::exchange(Trace, {}); }

    std::string Trace;
    // The states hold a reference to Trace, so it is declared first. Machine comes last and is
    // therefore destroyed before the states whose addresses it was given.
    TracedState One{1, Trace};
    TracedState Two{2, Trace};
    StateMachine Machine;
};

TEST_F(StateMachineTest, EveryTransitionLeavesEntersAndReports) {
    Machine.ChangeStateToNull();
    EXPECT_EQ(Machine.ChangeState(1), &One);
    EXPECT_EQ(Machine.ChangeState(9), &One);
    EXPECT_EQ(TakeTrace(), "0>0 enter1 entered1 0>1 ");
    Machine.ChangeState(1);
    EXPECT_EQ(TakeTrace(), "leave1 left1 enter1 entered1 1>1 ");
}

TEST_F(StateMachineTest, AChangeMadeInEnterCompletesFirst) {
    One.OnEnter = [&] { Machine.ChangeState(2); };
    EXPECT_EQ(Machine.ChangeState(1), &Two);
    // The outer change resumes after the nested one is done, so its events name the state that is
    // current by then: entered2 and 0>2, though it asked for 1.
    EXPECT_EQ(TakeTrace(), "enter1 leave1 left1 enter2 entered2 1>2 entered2 0>2 ");
}

TEST_F(StateMachineTest, AFailedEnterKeepsTheStateAndAFailedLeaveLosesIt) {
    One.OnEnter = One.OnLeave = [] { throw Exception("jammed"); };
    EXPECT_THROW(Machine.ChangeState(1), Exception);
    EXPECT_EQ(Machine.GetCurStateId(), 1);
    EXPECT_THROW(Machine.ChangeState(2), Exception);
    // The throw in Leave ends the change before the left event and before state 2 is entered, so
    // no state is current.
    EXPECT_EQ(Machine.GetCurStateId(), -1);
    EXPECT_EQ(TakeTrace(), "enter1 leave1 ");
}

TEST_F(StateMachineTest, KeepsOneStatePerIdUntilItIsUnregistered) {
    TracedState twin(1, Trace);
    Machine.RegisterState(nullptr);
    EXPECT_THROW(Machine.RegisterState(&twin), ArgumentException);
    std::vector<State*> visited;
    EXPECT_FALSE(Machine.Foreach([&](State& state) {
        visited.push_back(&state);
        return &state != &One;
    }));
    EXPECT_EQ(visited, (std::vector<State*>{&Two, &One}));

    Machine.ChangeState(1);
    TakeTrace();
    // Unregistering the current state leaves it first. The following ChangeState(1) finds no such
    // id and adds nothing to the trace.
    Machine.UnregisterState(1);
    Machine.ChangeState(1);
    Machine.ChangeState(2);
    Machine.UnregisterAllStates();
    EXPECT_EQ(TakeTrace(), "leave1 left1 1>0 enter2 entered2 0>2 leave2 left2 2>0 ");
    EXPECT_TRUE(Machine.Foreach([](State&) { return false; }));
}

} // namespace
} // namespace Wallkeep
