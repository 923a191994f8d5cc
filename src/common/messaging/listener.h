#pragma once

#include <vector>

#include "base/callback.h"
#include "base/finally.h"
#include "common/messaging/ordered_callbacks.h"

namespace Wallkeep::inline Common2 {

/// The part of `Listener` that does not depend on its arguments.
class ListenerBase {
public:
    ListenerBase() = default;
    ListenerBase(const ListenerBase&) = delete;
    ListenerBase& operator=(const ListenerBase&) = delete;

    /// Additions and removals that are still waiting do not count.
    int GetCount() const { return _callbacks.GetCount(); }

    /// Takes effect at once, so it makes a running invocation throw. Waiting changes stay.
    void Clear() { _callbacks.Clear(); }
    /// Drops the additions and removals that an invocation which threw left waiting for the next
    /// one, when their owners are gone with what they were made for. Does nothing while an
    /// invocation runs, which applies them as it ends.
    void ForgetWaitingChanges();

protected:
    using Action = OrderedCallbacks::Action;

    void Add(Action action);
    void Remove(Action action);

    template <class... Args>
    void InvokeAll(Args... args) {
        _isInvoking = true;
        const ScopeExit end([this] { _isInvoking = false; });
        _callbacks.ForEach([&](Action action) { action.Call<void, Args...>(args...); },
                           "The listener was modified while it was being invoked.");
        ApplyWaitingChanges();
    }

private:
    void ApplyWaitingChanges();

    OrderedCallbacks _callbacks;
    std::vector<Action> _actionsToAdd;
    std::vector<Action> _actionsToRemove;
    bool _isInvoking = false;
};

/// An ordered list of callbacks for one thread, built for thousands of them.
///
/// Changes made during an invocation wait for its end, and then all additions come before all
/// removals. So a removed callback still runs in that invocation, and one that is removed and added
/// again moves to the end. A throw ends the invocation and leaves the changes to the next one.
template <class... Args>
class Listener : public ListenerBase {
public:
    using Handler = Callback<void(Args...)>;

    /// Adding a callback twice makes it run twice. An empty one is ignored.
    void Add(Handler action) { ListenerBase::Add(action.Erase()); }
    /// Removes the oldest registration of the callback, if there is one.
    void Remove(Handler action) { ListenerBase::Remove(action.Erase()); }

    void Invoke(Args... args) { InvokeAll<Args...>(args...); }
};

} // namespace Wallkeep::inline Common2
