#include "base/exception.h"

#include "base/type_name.h"

namespace Wallkeep {

Exception::Exception(std::string message, std::exception_ptr inner)
    : _message(std::move(message)), _inner(std::move(inner)) {}

AggregateException::AggregateException(std::vector<std::exception_ptr> failures)
    : Exception("One or more errors occurred.", failures.empty() ? nullptr : failures.front()),
      _failures(std::move(failures)) {}

ExceptionInfo Describe(const std::exception_ptr& failure) {
    if (!failure) {
        throw ArgumentNullException("The failure to describe is null.");
    }
    try {
        std::rethrow_exception(failure);
    } catch (const AggregateException& e) {
        return {SimpleNameOf(typeid(e)), e.GetMessage(), e.GetInnerException(),
                e.GetInnerExceptions()};
    } catch (const Exception& e) {
        return {SimpleNameOf(typeid(e)), e.GetMessage(), e.GetInnerException()};
    } catch (const std::exception& e) {
        return {SimpleNameOf(typeid(e)), e.what()};
    } catch (...) {
        return {"Exception", "A value that is not an exception was thrown."};
    }
}

std::string ToString(const std::exception_ptr& failure) {
    const ExceptionInfo info = Describe(failure);
    std::string text = info.ClassName + ": " + info.Message;
    if (info.Inner) {
        text += " ---> " + ToString(info.Inner);
    }
    return text;
}

} // namespace Wallkeep
