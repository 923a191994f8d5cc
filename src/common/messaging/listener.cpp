#include "common/messaging/listener.h"

namespace Wallkeep::inline Common2 {

void ListenerBase::Add(Action action) {
    if (!action.Thunk) {
        return;
    }
    if (_isInvoking) {
        _actionsToAdd.push_back(action);
    } else {
        _callbacks.Add(action);
    }
}

void ListenerBase::Remove(Action action) {
    if (!action.Thunk) {
        return;
    }
    if (_isInvoking) {
        _actionsToRemove.push_back(action);
    } else {
        _callbacks.RemoveOldest(action);
    }
}

void ListenerBase::ForgetWaitingChanges() {
    if (_isInvoking) {
        return;
    }
    _actionsToAdd.clear();
    _actionsToRemove.clear();
}

void ListenerBase::ApplyWaitingChanges() {
    for (const Action action : _actionsToAdd) {
        _callbacks.Add(action);
    }
    _actionsToAdd.clear();
    for (const Action action : _actionsToRemove) {
        _callbacks.RemoveOldest(action);
    }
    _actionsToRemove.clear();
}

} // namespace Wallkeep::inline Common2
