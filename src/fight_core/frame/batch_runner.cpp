#include "fight_core/frame/batch_runner.h"

#include <algorithm>

#include "base/sanitizers.h"

#ifdef WALLKEEP_THREAD_SANITIZER
#include <numeric>
#include <vector>

#include "common/threading/work.h"
#else
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>
#endif

namespace Wallkeep::AppCore {

#ifdef WALLKEEP_THREAD_SANITIZER

/// ThreadSanitizer cannot see how oneTBB synchronises, so it gets threads that it can follow.
class BatchRunner::Workers {
public:
    explicit Workers(int count)
        : _work(count > 0 ? std::min(count, GetProcessorCount()) : GetProcessorCount()) {}

    void ForEach(std::size_t count, FunctionRef<void(std::size_t)> body) {
        std::vector<std::size_t> indexes(count);
        std::iota(indexes.begin(), indexes.end(), 0);
        _work.ForEach(indexes, body);
    }

private:
    Work _work;
};

#else

/// The calling thread is one of them, and steals back what no other has woken up for in time.
class BatchRunner::Workers {
public:
    explicit Workers(int count)
        : _arena(count > 0 ? std::min(count, tbb::info::default_concurrency())
                           : tbb::info::default_concurrency()) {}

    void ForEach(std::size_t count, FunctionRef<void(std::size_t)> body) {
        using Range = tbb::blocked_range<std::size_t>;
        _arena.execute([&] {
            tbb::parallel_for(Range(0, count, SmallestShare), [body](const Range& share) {
                for (std::size_t i = share.begin(); i != share.end(); ++i) {
                    body(i);
                }
            });
        });
    }

private:
    /// A share of this many items is not split again: handing over fewer costs more than it saves.
    static constexpr std::size_t SmallestShare = 8;

    tbb::task_arena _arena;
};

#endif

BatchRunner::BatchRunner(int workerCount)
    : _workers(workerCount == 1 ? nullptr : std::make_unique<Workers>(workerCount)) {}

BatchRunner::~BatchRunner() = default;

void BatchRunner::ForEach(std::size_t count, FunctionRef<void(std::size_t)> body) {
    if (_workers && count > 1) {
        _workers->ForEach(count, body);
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        body(i);
    }
}

} // namespace Wallkeep::AppCore
