#pragma once

#include <cstdint>

#include "base/date_time.h"

namespace Wallkeep::GameMain {

/// Turns a running total of downloaded bytes into bytes per second, measured over a window of time.
class FileDownloadSpeendCal {
public:
    /// The first window, of that many seconds, begins now.
    explicit FileDownloadSpeendCal(int timeWindowSize);

    /// `time` is local time. A total below the last one adds nothing: counting goes on from it.
    void UpdateDownloadBytes(DateTime time, std::uint64_t totalSize);

    /// The speed of the current window alone; 0 while no time has passed in it.
    float GetCurRealSpeed() const;
    /// The mean of this window and the last, or the one of them in which bytes arrived.
    float GetSpeed() const;

private:
    void BeginWindow(DateTime time);

    TimeSpan _timeWindowSize;
    DateTime _start;
    DateTime _end;
    DateTime _lastUpdateTime;
    std::uint64_t _totalBytesInWindow = 0;
    std::uint64_t _fileTotalSize = 0;
    float _lastWindowSpeed = 0.0f;
};

} // namespace Wallkeep::GameMain
