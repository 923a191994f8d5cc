#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/unique_action.h"
#include "common/containers/logic_set.h"
#include "common/core/singleton.h"
#include "common/pools/handle.h"
#include "common/timers/timer.h"
#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

/// Defers work within logic time, for code that must not change things in the middle of a walk or
/// a state change. The end of a battle drops whatever has not run. Logic thread only.
class LogicLooper : public Singleton<LogicLooper> {
public:
    class DelayItemOwner;

    /// One delayed action. It may be cancelled at any time, also by that action.
    class DelayItem : public std::enable_shared_from_this<DelayItem> {
    public:
        DelayItem(std::int64_t id, UniqueAction action) : _id(id), _action(std::move(action)) {}

        std::int64_t GetId() const { return _id; }

        /// Takes the item out of the looper and disposes of it.
        void Cancel();
        /// Destroys the timer and takes the item from its owner.
        void Dispose();

    private:
        friend LogicLooper;

        void Tick();

        const std::int64_t _id;
        UniqueAction _action;
        OwnedTimer _timer;
        DelayItemOwner* _owner = nullptr;
    };

    /// By identity, since ids repeat from fight to fight.
    using DelayItemSet = LogicSet<std::shared_ptr<DelayItem>>;

    /// The pending items of one holder, who cancels them all when it goes away.
    class DelayItemOwner {
    public:
        DelayItemOwner() = default;
        DelayItemOwner(const DelayItemOwner&) = delete;
        DelayItemOwner& operator=(const DelayItemOwner&) = delete;
        /// Cancels nothing, since the timers may be gone by now.
        ~DelayItemOwner();

        /// Takes what `DelayPost` returns, so null is ignored.
        void Add(const std::shared_ptr<DelayItem>& item);
        void Remove(const std::shared_ptr<DelayItem>& item);
        /// Cancels every item, the oldest first.
        void Clear();

    private:
        DelayItemSet _delayItems;
    };

    LogicLooper();
    ~LogicLooper();

    /// Joins the frame loop. The pass runs at this place among the listeners of `OnUpdate`.
    void Start();
    void Stop();

    /// Queues an action for the next pass, or for the end of the one that is running.
    void Post(UniqueAction action);

    /// Posts a call on a pooled object, which is dropped if the object's present life ends first:
    /// `Post(*this, &Buff::Destroy)`, `Post(skill, [](Skill& ready) { ready.Fire(); })`.
    template <std::derived_from<IPoolableObject> T, std::invocable<T&> Action>
    void Post(T& target, Action action) {
        Post([life = Handle<T>(&target), action = std::move(action)]() mutable {
            if (T* object = life.Get()) {
                std::invoke(action, *object);
            }
        });
    }

    /// It would reach the object's next life: use the form above.
    template <auto Method, std::derived_from<IPoolableObject> T>
    void Post(Binding<Method, T>) = delete;

    /// Runs the action after the delay, counted in whole frames and at least one. It takes an id
    /// from the fight's counter. A delay below 1 ms drops the action and gives null.
    std::shared_ptr<DelayItem> DelayPost(UniqueAction action, std::int64_t millisecondsDelay);

    /// Drops every posted and delayed action.
    void Clear();

private:
    void LogicFrameUpdate(LogicFrameManager& frames);
    void LogicFrameStop(LogicFrameManager& frames);

    /// The actions from `_next` on are waiting. Unlike a deque, it allocates nothing once warm.
    std::vector<UniqueAction> _queue;
    std::size_t _next = 0;
    DelayItemSet _delayItems;
};

} // namespace Wallkeep::AppCore
