#pragma once

#include <memory>
#include <vector>

#include "base/event.h"

namespace Wallkeep {

namespace Detail {

/// The part of `ConcurrentEvent` that does not depend on its arguments.
class ConcurrentEventBase {
public:
    ConcurrentEventBase();
    ConcurrentEventBase(const ConcurrentEventBase&) = delete;
    ConcurrentEventBase& operator=(const ConcurrentEventBase&) = delete;
    ~ConcurrentEventBase();

    /// Takes no lock: one load.
    bool HasHandlers() const;

    /// Removes every handler.
    void Clear();

protected:
    struct Slot {
        ErasedCallback Handler;
        std::shared_ptr<Closure> Owned;
    };
    using Snapshot = std::shared_ptr<const std::vector<Slot>>;

    void Add(ErasedCallback handler);
    void Add(const std::shared_ptr<Closure>& closure);
    void Remove(ErasedCallback handler);
    Snapshot GetSnapshot() const;

private:
    class List;
    std::shared_ptr<List> _list;
};

} // namespace Detail

/// An `Event` that any thread may subscribe to and raise. Handlers run on the raising thread, under
/// no lock. Removal does not wait for a call that another thread has already entered.
template <class... Args>
class ConcurrentEvent : public Detail::ConcurrentEventBase {
public:
    using Handler = Callback<void(Args...)>;

    void operator+=(Handler handler) {
        if (handler) {
            Add(handler.Erase());
        }
    }

    template <Detail::AnonymousHandler<Args...> F>
    void operator+=(F callable) {
        Add(Detail::MakeClosure<Args...>(std::move(callable)));
    }

    void operator-=(Handler handler) { Remove(handler.Erase()); }

    template <class F>
    Subscription Subscribe(F callable) {
        auto closure = Detail::MakeClosure<Args...>(std::move(callable));
        Add(closure);
        return Subscription(std::move(closure));
    }

    void operator()(Args... args) const {
        const Snapshot slots = GetSnapshot();
        for (const Slot& slot : *slots) {
            slot.Handler.Call<void, Args...>(args...);
        }
    }
};

} // namespace Wallkeep
