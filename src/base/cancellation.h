#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Wallkeep {

namespace Detail {
class CancellationState;
}

/// Keeps a callback registered on a token. Once `Reset` or the destructor has returned, the
/// callback will not start and is not running on another thread: do not hold a lock that it takes.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&&) noexcept = default;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration() { Reset(); }

    void Reset();

private:
    friend class CancellationToken;

    std::shared_ptr<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

/// Tells any thread whether its source was cancelled. It may outlive the source. The default token
/// is never cancelled.
class CancellationToken {
public:
    bool IsCancellationRequested() const;
    /// Throws `OperationCanceledException`.
    void ThrowIfCancellationRequested() const;

    /// `callback` runs inside `Cancel`, or at once when that has already happened.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;

    std::shared_ptr<Detail::CancellationState> _state;
};

/// Cancels its tokens, from any thread. Destroying it cancels nothing, and lets the callbacks go.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource();

    CancellationToken GetToken() const { return _token; }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }

    /// The first call runs every callback, newest first, and then throws what they threw as one
    /// `AggregateException`.
    void Cancel();

private:
    CancellationToken _token;
};

} // namespace Wallkeep
