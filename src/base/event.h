#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/callback.h"
#include "base/subscription.h"

namespace Wallkeep {

namespace Detail {

/// The handlers of one `Event`. A removed handler keeps its slot, stamped with the time of its
/// removal, so that raises in progress need no copy of the list.
class HandlerList final : public HandlerSource {
public:
    /// Pins the list for one raise and remembers what it held when the raise began.
    class Raise {
    public:
        explicit Raise(HandlerList& list)
            : _list(list), _count(list._slots.size()), _beganAt(list._clock) {
            ++list._raiseDepth;
        }
        Raise(const Raise&) = delete;
        ~Raise() {
            if (--_list._raiseDepth == 0 && _list._needsTidying) {
                _list.Tidy();
            }
        }

        template <class... Args>
        void CallAll(Args... args) const {
            for (std::size_t i = 0; i < _count; ++i) {
                const Slot& slot = _list._slots[i];
                if (slot.RemovedAt > _beganAt) {
                    slot.Handler.Call<void, Args...>(args...);
                }
            }
        }

    private:
        HandlerList& _list;
        const std::size_t _count;
        const std::uint64_t _beganAt;
    };

    static HandlerList* Create();
    /// The event lets go. The list lives on until the raises in progress have ended.
    void Release();

    void Add(ErasedCallback handler);
    void Add(const std::shared_ptr<Closure>& closure);
    void Remove(ErasedCallback handler) override;
    void Clear();

    std::size_t GetCount() const { return _liveCount; }

private:
    static constexpr std::uint64_t Never = UINT64_MAX;
    static constexpr std::int32_t NoSlot = -1;

    struct Slot {
        ErasedCallback Handler;
        std::uint64_t RemovedAt = Never;
        std::shared_ptr<Closure> Owned;
        std::int32_t NextInBucket = NoSlot;
    };

    Slot* Unlink(ErasedCallback handler);
    std::int32_t& BucketOf(ErasedCallback handler);
    void Link(std::size_t slot);
    void RebuildIndex();
    void RequestTidying();
    void Tidy();

    std::vector<Slot> _slots;
    /// A hash index of the live slots, newest first in each chain. Empty while the list is short.
    std::vector<std::int32_t> _buckets;
    std::uint64_t _clock = 0;
    std::size_t _liveCount = 0;
    int _raiseDepth = 0;
    bool _needsTidying = false;
    bool _isReleased = false;
    /// The event's reference. It is kept here so that the event itself is a single pointer.
    std::shared_ptr<HandlerList> _self;
};

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    std::size_t GetHandlerCount() const { return _list ? _list->GetCount() : 0; }
    bool HasHandlers() const { return GetHandlerCount() != 0; }

    /// Removes every handler.
    void Clear();

protected:
    HandlerList& GetList();

    HandlerList* _list = nullptr;
};

/// A lambda or function object that has no identity to be removed by.
template <class F, class... Args>
concept AnonymousHandler =
    std::is_invocable_v<F&, Args...> && !std::is_convertible_v<F, Callback<void(Args...)>>;

} // namespace Detail

/// A multicast event that belongs to one thread; `ConcurrentEvent` is the one to share.
///
/// A raise calls, in subscription order, the handlers that the event had when the raise began, and
/// a throw ends it. A handler may add, remove, raise again or destroy the event's owner. One that
/// is removed with `-=` during a raise still runs in it, so a target that may be deleted meanwhile
/// uses `Subscribe`.
template <class... Args>
class Event : public Detail::EventBase {
public:
    using Handler = Callback<void(Args...)>;

    /// Adding a handler twice makes it run twice. An empty one is ignored.
    void operator+=(Handler handler) {
        if (handler) {
            GetList().Add(handler.Erase());
        }
    }

    /// Adds a lambda for as long as the event lives.
    template <Detail::AnonymousHandler<Args...> F>
    void operator+=(F callable) {
        GetList().Add(Detail::MakeClosure<Args...>(std::move(callable)));
    }

    /// Removes the latest addition of the handler, if there is one.
    void operator-=(Handler handler) {
        if (_list) {
            _list->Remove(handler.Erase());
        }
    }

    /// Adds any callable for as long as the returned token lives.
    template <class F>
    Subscription Subscribe(F callable) {
        auto closure = Detail::MakeClosure<Args...>(std::move(callable));
        GetList().Add(closure);
        return Subscription(std::move(closure));
    }

    void operator()(Args... args) const {
        if (_list) {
            Detail::HandlerList::Raise(*_list).CallAll<Args...>(args...);
        }
    }
};

} // namespace Wallkeep
