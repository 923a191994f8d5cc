#pragma once

#include "base/process_state.h"

namespace Wallkeep::inline Common2 {

/// The base of a process-wide service: `class Logger : public Singleton<Logger>`. The instance is
/// default-constructed on first use, once, whichever threads ask; see `ProcessWide` for its end.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() { return ProcessWide<T>::Get(); }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace Wallkeep::inline Common2
