#pragma once

#include <vector>

#include "base/event.h"
#include "base/function_ref.h"

namespace Wallkeep::inline Common2 {

/// One state of a `StateMachine`.
class State {
public:
    explicit State(int id) : _id(id) {}
    virtual ~State() = default;

    int GetId() const { return _id; }

    virtual void Enter() = 0;
    virtual void Leave() = 0;

protected:
    /// A machine keeps the state under the id that it had when it was registered.
    void SetId(int id) { _id = id; }

private:
    int _id;
};

/// Moves between states by id. It does not own them. The events report the state that is current
/// when they are raised, which is another one (or none) when a hook has changed state again.
class StateMachine {
public:
    static constexpr int NoStateId = -1;

    State* GetCurState() const { return _curState; }
    int GetCurStateId() const { return _curState ? _curState->GetId() : NoStateId; }

    /// Leaves the current state and enters the one with this id, even when they are the same. An
    /// unknown id changes nothing. Returns the state that is current afterwards.
    State* ChangeState(int id);
    void ChangeStateToNull();

    /// Ignores null, and throws `ArgumentException` for an id that is taken.
    void RegisterState(State* state);
    /// Also leaves the state when it is the current one.
    void UnregisterState(int id);
    void UnregisterAllStates();

    /// Visits the states in order of registration, until `visit` returns false. Returns whether
    /// it never did.
    bool Foreach(FunctionRef<bool(State&)> visit) const;

    /// The old state, then the new. Raised by every transition that does not fail.
    Event<StateMachine&, State*, State*> OnStateChanged;
    Event<StateMachine&, State*> OnAfterStateEnter;
    Event<StateMachine&, State*> OnAfterStateLeave;

private:
    struct Entry {
        int Id = 0;
        State* Registered = nullptr;
    };

    std::vector<Entry>::iterator Find(int id);
    void SetCurState(State* next);

    std::vector<Entry> _states;
    State* _curState = nullptr;
};

} // namespace Wallkeep::inline Common2
