/*
 * Checks how a caught failure of any type is turned into a class name, a message and its cause.
 * The text form follows the chain of causes, joined by arrows.
 */
#include "base/exception.h"

#include <stdexcept>

#include <gmock/gmock.h>

namespace Wallkeep {
namespace {

using testing::ThrowsMessage;

TEST(Exception, ADescriptionNamesTheClassAndKeepsTheCause) {
    const auto cause = std::make_exception_ptr(std::out_of_range("no such slot"));
    const auto failure = std::make_exception_ptr(IOException("cannot read", cause));

    const ExceptionInfo info = Describe(failure);
    EXPECT_EQ(info.ClassName, "IOException");
    EXPECT_EQ(info.Message, "cannot read");
    EXPECT_EQ(info.Inner, cause);
    EXPECT_EQ(ToString(failure), "IOException: cannot read ---> out_of_range: no such slot");
    // An int has no class name to show, so the general name stands in.
    EXPECT_EQ(Describe(std::make_exception_ptr(7)).ClassName, "Exception");
}

TEST(Exception, ANullFailureIsABadArgument) {
    const std::exception_ptr none;
    // Rethrowing a null exception_ptr is undefined, so null has to be refused before the failure
    // is inspected.
    EXPECT_THAT([&] { Describe(none); },
                ThrowsMessage<ArgumentNullException>("The failure to describe is null."));
    EXPECT_THAT([&] { ToString(none); },
                ThrowsMessage<ArgumentNullException>("The failure to describe is null."));
}

} // namespace
} // namespace Wallkeep
