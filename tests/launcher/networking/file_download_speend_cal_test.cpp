#include "launcher/networking/file_download_speend_cal.h"

#include "tests/support/base/manual_clock.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::GameMain {
namespace {

using FileDownloadSpeendCalTest = ProcessTest;

TEST_F(FileDownloadSpeendCalTest, AveragesEachWindowWithTheLast) {
    ManualClock::Install();
    const DateTime start = DateTime::Now();
    FileDownloadSpeendCal cal(2);
    EXPECT_EQ(cal.GetSpeed(), 0.0f);

    struct Step {
        const char* What;
        int Milliseconds;
        std::uint64_t Total;
        float Current;
        float Smoothed;
    };
    for (const Step& step : {
             Step{"no time has passed", 0, 400, 0, 0},
             Step{"the first window", 500, 1000, 2000, 2000},
             Step{"a window opens at the other's end", 2000, 3000, 1000, 1500},
             Step{"a lower total only rebases", 2500, 100, 4000, 3000},
             Step{"counting goes on from it", 3000, 1100, 3000, 2500},
             Step{"an empty window shows the last", 4000, 1100, 0, 3000},
             Step{"two empty windows", 6000, 1100, 0, 0},
         }) {
        cal.UpdateDownloadBytes(start + TimeSpan::FromMilliseconds(step.Milliseconds), step.Total);
        EXPECT_EQ(cal.GetCurRealSpeed(), step.Current) << step.What;
        EXPECT_EQ(cal.GetSpeed(), step.Smoothed) << step.What;
    }
}

} // namespace
} // namespace Wallkeep::GameMain
