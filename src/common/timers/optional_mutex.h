#pragma once

#include <mutex>

namespace Wallkeep::inline Common2 {

/// A mutex that costs one branch when its owner belongs to a single thread.
class OptionalMutex {
public:
    explicit OptionalMutex(bool isEnabled) : _isEnabled(isEnabled) {}

    void lock() {
        if (_isEnabled) {
            _mutex.lock();
        }
    }

    void unlock() {
        if (_isEnabled) {
            _mutex.unlock();
        }
    }

private:
    const bool _isEnabled;
    std::mutex _mutex;
};

} // namespace Wallkeep::inline Common2
