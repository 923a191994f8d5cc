#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Wallkeep {

/// The root of every fixture: each test starts with no process-wide state and leaves none.
class ProcessTest : public testing::Test {
protected:
    ProcessTest();
    ~ProcessTest() override;
};

} // namespace Wallkeep
