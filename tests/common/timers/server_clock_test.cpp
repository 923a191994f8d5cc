/*
 * Checks that a server clock, once synchronized, counts elapsed device time and ignores changes to
 * the device's date.
 */
#include "sample/app/host/server_clock.h"

#include "tests/support/base/manual_clock.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep {
namespace {

using ServerClockTest = ProcessTest;

TEST_F(ServerClockTest, FollowsTheServerAndNotTheDevice) {
    ManualClock& device = ManualClock::Install();
    Sample::ServerClock server;
    EXPECT_EQ(server.NowDateTime(), DateTime::Now());

    server.Synchronize(86'400'000);
    device.AdvanceMilliseconds(1500);
    device.SetUtcNow(DateTime(2030, 1, 1));
    EXPECT_EQ(server.NowInMilliseconds(), 86'401'500);
    // One day and 1.5 s after the epoch, shown eight hours ahead of UTC in whole seconds.
    EXPECT_EQ(server.ConvertToDateTime(server.Now()), DateTime(1970, 1, 2, 8, 0, 1));
}

} // namespace
} // namespace Wallkeep
