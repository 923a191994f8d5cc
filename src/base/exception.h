#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace Wallkeep {

/// The root of every failure that Wallkeep throws.
class Exception : public std::exception {
public:
    explicit Exception(std::string message, std::exception_ptr inner = nullptr);

    const char* what() const noexcept override { return _message.c_str(); }

    const std::string& GetMessage() const { return _message; }
    /// The failure that caused this one, or null.
    const std::exception_ptr& GetInnerException() const { return _inner; }

private:
    std::string _message;
    std::exception_ptr _inner;
};

/// Several failures reported as one. The first is also the inner exception.
class AggregateException : public Exception {
public:
    explicit AggregateException(std::vector<std::exception_ptr> failures);

    const std::vector<std::exception_ptr>& GetInnerExceptions() const { return _failures; }

private:
    std::vector<std::exception_ptr> _failures;
};

/// A bad argument, a duplicate key included.
struct ArgumentException : Exception {
    using Exception::Exception;
};
struct ArgumentNullException : ArgumentException {
    using ArgumentException::ArgumentException;
};
struct ArgumentOutOfRangeException : ArgumentException {
    using ArgumentException::ArgumentException;
};
struct KeyNotFoundException : Exception {
    using Exception::Exception;
};
/// Something that had to exist did not; see `Require`.
struct NullReferenceException : Exception {
    using Exception::Exception;
};
/// The call is not allowed in the object's present state.
struct InvalidOperationException : Exception {
    using Exception::Exception;
};
struct ObjectDisposedException : InvalidOperationException {
    using InvalidOperationException::InvalidOperationException;
};
struct InvalidCastException : Exception {
    using Exception::Exception;
};
struct NotSupportedException : Exception {
    using Exception::Exception;
};
struct NotImplementedException : Exception {
    using Exception::Exception;
};
/// Text that does not parse.
struct FormatException : Exception {
    using Exception::Exception;
};
struct OverflowException : Exception {
    using Exception::Exception;
};
struct DivideByZeroException : Exception {
    using Exception::Exception;
};
struct IOException : Exception {
    using Exception::Exception;
};
/// Stored or received bytes that are truncated or make no sense.
struct InvalidDataException : IOException {
    using IOException::IOException;
};
struct TimeoutException : Exception {
    using Exception::Exception;
};
struct OperationCanceledException : Exception {
    OperationCanceledException() : Exception("The operation was canceled.") {}
};

/// What any thrown value tells about itself, ours or not.
struct ExceptionInfo {
    std::string ClassName;
    std::string Message;
    std::exception_ptr Inner;
    /// The members of an `AggregateException`; empty for every other class.
    std::vector<std::exception_ptr> Aggregated;
};

/// Throws `ArgumentNullException` for a null `failure`.
ExceptionInfo Describe(const std::exception_ptr& failure);

/// "ClassName: message", followed by " ---> " and the same for each inner exception. Throws
/// `ArgumentNullException` for a null `failure`.
std::string ToString(const std::exception_ptr& failure);

} // namespace Wallkeep
