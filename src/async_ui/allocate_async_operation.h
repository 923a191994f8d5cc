#pragma once

#include <string>

namespace Wallkeep::AsyncUIManager {

/// A request to an asset pool, to poll. It becomes done when its asset has loaded or failed to.
template <class T>
class IAllocateAsyncOperation {
public:
    virtual ~IAllocateAsyncOperation() = default;

    virtual bool IsDone() const = 0;
    /// Null until the operation is done, and after a failure.
    virtual T* GetResult() const = 0;
    /// Ends the operation. Without `releaseResult`, the result is the caller's to give back.
    virtual void Destroy(bool releaseResult) = 0;

    virtual std::string ToString() const = 0;
};

} // namespace Wallkeep::AsyncUIManager
