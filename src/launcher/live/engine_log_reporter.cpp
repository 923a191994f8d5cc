#include "launcher/live/engine_log_reporter.h"

#include "launcher/live/live_controller.h"
#include "launcher/live/live_operation_reason.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::GameMain {

namespace {

bool IsReported(const Engine::LogEntry& entry) {
    return entry.Type == Engine::LogType::Warning
               ? entry.Text.find("Exception") != std::string::npos
               : entry.Type != Engine::LogType::Info;
}

void Report(const Engine::LogEntry& entry) {
    const int reason = entry.Type == Engine::LogType::Error ? LiveOperationReason::LogError
                                                            : LiveOperationReason::LogException;
    LiveController::Instance().ReportOperation(reason, entry.Text, entry.Trace);
}

} // namespace

EngineLogReporter::EngineLogReporter()
    : _listening(
          Engine::Log::OnMessage().Subscribe(Bind<&EngineLogReporter::LogMessageReceived>(this))),
      _updating(Engine::FrameLoop::Instance().OnUpdate.Subscribe(
          Bind<&EngineLogReporter::ReportQueued>(this))) {}

void EngineLogReporter::LogMessageReceived(const Engine::LogEntry& entry) {
    if (!IsReported(entry)) {
        return;
    }
    if (std::this_thread::get_id() == _mainThread) {
        Report(entry);
    } else {
        _queued.Post(entry);
    }
}

void EngineLogReporter::ReportQueued() {
    while (const auto entry = _queued.TryTake()) {
        Report(*entry);
    }
}

} // namespace Wallkeep::GameMain
