#pragma once

#include <functional>

namespace Wallkeep::GameMain {

/// Calls a callback if it is set. The call is made on a copy, so the callback may replace itself.
template <class Signature, class... Args>
void Notify(std::function<Signature> callback, Args&&... args) {
    if (callback) {
        callback(std::forward<Args>(args)...);
    }
}

} // namespace Wallkeep::GameMain
