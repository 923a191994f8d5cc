#pragma once

#include <thread>

#include "base/blocking_queue.h"
#include "common/core/singleton.h"
#include "platform/engine/log.h"

namespace Wallkeep::GameMain {

/// Posts the errors and exceptions of the engine's log as operation reports, from the first
/// `Instance()`, which the main thread calls, to the end of the process.
class EngineLogReporter : public Singleton<EngineLogReporter> {
public:
    EngineLogReporter();

private:
    void LogMessageReceived(const Engine::LogEntry& entry);
    void ReportQueued();

    const std::thread::id _mainThread = std::this_thread::get_id();
    /// The lines of other threads wait here for the next frame.
    BlockingQueue<Engine::LogEntry> _queued;
    Subscription _listening;
    Subscription _updating;
};

} // namespace Wallkeep::GameMain
