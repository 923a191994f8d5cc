#include "launcher/utils/infinite_loop_detector.h"

#include <filesystem>

#include "base/files.h"

namespace Wallkeep::GameMain {

namespace {

/// Empty, which is the working folder, where the system does not tell.
std::string GetProgramFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

} // namespace

void InfiniteLoopDetector::Start() {
    Start(GetProgramFolder(), CheckInterval);
}

void InfiniteLoopDetector::Start(const std::string& folder, std::chrono::milliseconds interval) {
    Stop();
    _mainThreadId = std::this_thread::get_id();
    _terminated = false;
    _thread = std::thread(&InfiniteLoopDetector::Watch, this,
                          JoinInsideFolder(folder, "InfiniteLoop.log"), interval);
}

void InfiniteLoopDetector::Stop() {
    {
        const std::lock_guard lock(_lock);
        _terminated = true;
    }
    _stopped.notify_all();
    if (_thread.joinable()) {
        _thread.join();
    }
}

void InfiniteLoopDetector::Track(std::string_view log) {
    if (std::this_thread::get_id() == _mainThreadId) {
        const std::lock_guard lock(_lock);
        _logs += log;
        _logs += '\n';
    }
}

void InfiniteLoopDetector::Update() {
    const std::lock_guard lock(_lock);
    _logs.clear();
    ++_frame;
}

void InfiniteLoopDetector::Watch(const std::string& path, std::chrono::milliseconds interval) {
    for (std::int64_t frame = _frame; Sleep(interval); frame = _frame) {
        if (frame == _frame) {
            WriteLogs(path);
        }
    }
}

bool InfiniteLoopDetector::Sleep(std::chrono::milliseconds interval) {
    std::unique_lock lock(_lock);
    return !_stopped.wait_for(lock, interval, [&] { return _terminated; });
}

void InfiniteLoopDetector::WriteLogs(const std::string& path) {
    try {
        std::unique_lock lock(_lock);
        const std::string logs = _logs;
        lock.unlock();
        WriteFileAtomically(path, AsBytes(logs));
    } catch (const std::exception&) {
        // Logging could wait for a lock that the hanging thread holds. The next check tries again.
    }
}

} // namespace Wallkeep::GameMain
