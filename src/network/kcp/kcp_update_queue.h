#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "base/priority_queue.h"

namespace Wallkeep::Network {

class IKcpController;

/// Controllers in the order of their next update. Any thread may add one.
class IKcpUpdateQueue {
public:
    virtual ~IKcpUpdateQueue() = default;

    virtual void AddKcpController(std::shared_ptr<IKcpController> controller) = 0;
    virtual void RemoveKcpController(const IKcpController& controller) = 0;
    /// Takes out and updates those that are due. Each puts itself back.
    virtual void Update() = 0;
    virtual void Clear() = 0;
    virtual std::size_t GetCount() const = 0;
};

class KcpUpdateQueue final : public IKcpUpdateQueue {
public:
    void AddKcpController(std::shared_ptr<IKcpController> controller) override;
    void RemoveKcpController(const IKcpController& controller) override;
    void Update() override;
    void Clear() override;
    std::size_t GetCount() const override;

private:
    struct Item {
        bool operator==(const IKcpController* other) const { return Controller.get() == other; }

        std::shared_ptr<IKcpController> Controller;
    };

    /// Ordered by difference, so that the order holds when the clock wraps.
    struct DueTime {
        bool operator==(const DueTime&) const = default;
        bool operator<(const DueTime& other) const;

        std::uint32_t Value = 0;
    };

    std::shared_ptr<IKcpController> TakeDue(std::uint32_t now);

    mutable std::mutex _lock;
    PriorityQueue<Item, DueTime> _controllers;
};

} // namespace Wallkeep::Network
