/*
 * Resets the process state before a derived fixture is built and after it is destroyed.
 */
#include "tests/support/base/process_test.h"

#include "base/process_state.h"

namespace Wallkeep {

ProcessTest::ProcessTest() {
    ResetProcessState();
}

ProcessTest::~ProcessTest() {
    ResetProcessState();
}

} // namespace Wallkeep
