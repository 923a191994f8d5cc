#pragma once

#include <cstddef>
#include <memory>

#include "base/function_ref.h"

namespace Wallkeep::AppCore {

/// The worker threads of the logic work batch.
class BatchRunner {
public:
    /// 1 is the calling thread alone; 0, a negative number and a number above the processors
    /// mean one worker for each processor.
    explicit BatchRunner(int workerCount);
    ~BatchRunner();

    /// Calls `body` with each index below `count`, in any order and on any thread, and returns when
    /// all the calls have. `body` must not throw.
    void ForEach(std::size_t count, FunctionRef<void(std::size_t)> body);

private:
    class Workers;

    /// Null for a single worker, which is the calling thread.
    std::unique_ptr<Workers> _workers;
};

} // namespace Wallkeep::AppCore
