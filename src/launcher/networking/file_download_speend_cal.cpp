#include "launcher/networking/file_download_speend_cal.h"

namespace Wallkeep::GameMain {

FileDownloadSpeendCal::FileDownloadSpeendCal(int timeWindowSize)
    : _timeWindowSize(TimeSpan::FromSeconds(timeWindowSize)) {
    BeginWindow(DateTime::Now());
}

void FileDownloadSpeendCal::UpdateDownloadBytes(DateTime time, std::uint64_t totalSize) {
    if (time < _end) {
        _lastUpdateTime = time;
    } else {
        _lastWindowSpeed = GetCurRealSpeed();
        BeginWindow(time);
    }
    if (totalSize > _fileTotalSize) {
        _totalBytesInWindow += totalSize - _fileTotalSize;
    }
    _fileTotalSize = totalSize;
}

float FileDownloadSpeendCal::GetCurRealSpeed() const {
    const double seconds = (_lastUpdateTime - _start).GetTotalSeconds();
    if (seconds <= 0.0) {
        return 0.0f;
    }
    return static_cast<float>(static_cast<double>(_totalBytesInWindow) / seconds);
}

float FileDownloadSpeendCal::GetSpeed() const {
    const float current = GetCurRealSpeed();
    if (current <= 0.0f) {
        return _lastWindowSpeed;
    }
    return _lastWindowSpeed > 0.0f ? (current + _lastWindowSpeed) / 2.0f : current;
}

void FileDownloadSpeendCal::BeginWindow(DateTime time) {
    _start = time;
    _end = time + _timeWindowSize;
    // Until the next update, the bytes that opened the window count as spread over all of it.
    _lastUpdateTime = _end;
    _totalBytesInWindow = 0;
}

} // namespace Wallkeep::GameMain
