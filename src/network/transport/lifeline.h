#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "base/function_ref.h"

namespace Wallkeep::Network {

/// How connections, which are shared between threads, reach the client or server that made them,
/// which its user may destroy at any time.
class Lifeline {
public:
    /// Runs `use` unless the line has been cut. The owner lives until `use` returns, unless `use`
    /// itself destroys it.
    void Use(FunctionRef<void()> use);

    /// For the owner's destructor: refuses new uses, and waits for those on other threads.
    void Cut();

private:
    std::mutex _lock;
    std::condition_variable _released;
    std::vector<std::thread::id> _users;
    bool _isCut = false;
};

} // namespace Wallkeep::Network
