#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "launcher/common/lazy_singleton.h"
#include "platform/engine/component.h"

namespace Wallkeep::GameMain {

/// Tells where the main thread hangs. After each interval in which no frame was completed, a thread
/// of its own replaces "InfiniteLoop.log" with the lines traced since the last frame.
///
/// It is dormant unless the application module starts and feeds it.
class InfiniteLoopDetector : public LazySingleton<InfiniteLoopDetector> {
public:
    static constexpr std::chrono::milliseconds CheckInterval{3000};

    /// Call it on the main thread. The file goes beside the program. A running check is replaced.
    void Start();
    void Start(const std::string& folder, std::chrono::milliseconds interval);
    /// Waits for a file that is being written; none is written afterwards.
    void Stop();
    void StopThreads() { Stop(); }

    /// Traces a line. Only the thread that called `Start` is heard.
    void Track(std::string_view log);
    /// Call it once for each completed frame.
    void Update();

private:
    void Watch(const std::string& path, std::chrono::milliseconds interval);
    /// False when the detector has been stopped meanwhile.
    bool Sleep(std::chrono::milliseconds interval);
    void WriteLogs(const std::string& path);

    std::mutex _lock;
    std::condition_variable _stopped;
    std::string _logs;
    bool _terminated = false;
    std::atomic<std::int64_t> _frame = 0;
    std::atomic<std::thread::id> _mainThreadId;
    std::thread _thread;
};

/// Marks the detector's place in a scene. It neither starts nor feeds it.
class InfiniteLoopLauncher final : public Engine::Component {};

} // namespace Wallkeep::GameMain
