#include "tests/support/common/common_test.h"

#include "base/process_state.h"
#include "sample/app/host/standard_timer_factory.h"

namespace Wallkeep {

CommonTest::CommonTest() {
    Logger::Instance().OnWriteLog += Bind<&CommonTest::RecordLine>(this);
    Logger::Instance().Start();
    TimerFactory::SetInstance(std::make_unique<Sample::StandardTimerFactory>());
}

CommonTest::~CommonTest() {
    // Services may log as they stop, so they go while the record still stands.
    ResetProcessState();
}

std::vector<std::string> CommonTest::GetLog(std::optional<LogType> type) const {
    const std::lock_guard lock(_logLock);
    std::vector<std::string> texts;
    for (const Line& line : _log) {
        if (!type || line.Type == *type) {
            texts.push_back(line.Text);
        }
    }
    return texts;
}

void CommonTest::ClearLog() {
    const std::lock_guard lock(_logLock);
    _log.clear();
}

void CommonTest::RecordLine(Logger&, LogType type, const DateTime&, const std::string& line) {
    constexpr std::string_view EndOfPrefix = " - ";
    const std::lock_guard lock(_logLock);
    _log.push_back({type, line.substr(line.find(EndOfPrefix) + EndOfPrefix.size())});
}

} // namespace Wallkeep
