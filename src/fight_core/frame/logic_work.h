#pragma once

#include <cstddef>
#include <string_view>

namespace Wallkeep::AppCore {

/// One item of a frame's work batch: a search that runs in parallel, and the use of what it found.
class ILogicWork {
public:
    virtual ~ILogicWork() = default;

    virtual std::string_view GetName() const = 0;

    /// Runs on any thread, beside the other items. It reads the simulation, and writes only to its
    /// own item. A failure is logged, and the item completes all the same.
    virtual void OnExecute() = 0;
    /// Runs on the logic thread once every item has executed, in the order of `AddWork`.
    virtual void OnComplete() = 0;

protected:
    /// Called from `OnExecute` when this frame's `OnComplete` would find nothing to do: the batch
    /// then passes the item over, and need not fetch it again.
    void SkipCompletion() { _skipsCompletion = true; }

private:
    friend class LogicWorkManager;

    /// Where the item stood when it was last added, which spares the batch a set.
    std::size_t _placeInBatch = 0;
    bool _skipsCompletion = false;
};

} // namespace Wallkeep::AppCore
