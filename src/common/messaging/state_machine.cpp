#include "common/messaging/state_machine.h"

#include <algorithm>

#include "base/finally.h"
#include "base/format.h"

namespace Wallkeep::inline Common2 {

State* StateMachine::ChangeState(int id) {
    if (const auto entry = Find(id); entry != _states.end()) {
        SetCurState(entry->Registered);
    }
    return _curState;
}

void StateMachine::ChangeStateToNull() {
    SetCurState(nullptr);
}

void StateMachine::RegisterState(State* state) {
    if (!state) {
        return;
    }
    if (Find(state->GetId()) != _states.end()) {
        throw ArgumentException(Format("The state {0} is already registered.", state->GetId()));
    }
    _states.push_back({state->GetId(), state});
}

void StateMachine::UnregisterState(int id) {
    const auto entry = Find(id);
    if (entry == _states.end()) {
        return;
    }
    const State* removed = entry->Registered;
    _states.erase(entry);
    if (removed == _curState) {
        ChangeStateToNull();
    }
}

void StateMachine::UnregisterAllStates() {
    ChangeStateToNull();
    _states.clear();
}

bool StateMachine::Foreach(FunctionRef<bool(State&)> visit) const {
    // By index, because a visitor may register or unregister.
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (!visit(*_states[i].Registered)) {
            return false;
        }
    }
    return true;
}

std::vector<StateMachine::Entry>::iterator StateMachine::Find(int id) {
    return std::ranges::find(_states, id, &Entry::Id);
}

void StateMachine::SetCurState(State* next) {
    State* const old = _curState;
    if (old) {
        const ScopeExit left([this] { _curState = nullptr; });
        old->Leave();
        OnAfterStateLeave(*this, _curState);
    }
    _curState = next;
    if (next) {
        next->Enter();
        OnAfterStateEnter(*this, _curState);
    }
    OnStateChanged(*this, old, _curState);
}

} // namespace Wallkeep::inline Common2
