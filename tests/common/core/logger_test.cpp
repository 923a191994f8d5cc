/*
 * Exercises the logger through its one shared instance, then a console writer on its own. Masks
 * decide which levels are formatted and written, while OnReport hears of errors and warnings
 * whatever the masks are. The fixture reads results back in three ways: the captured log of its
 * base class, the logger's events, and a Trace string to which writers append. Two tests log from
 * other threads and join them before their last checks.
 */
#include "common/core/logger.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "base/date_time.h"
#include "sample/app/host/console_log_writer.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;

/// Notes each call as a letter: its name for a line, a dot for its disposal.
struct TracingWriter : ILogWriter {
    TracingWriter(std::string& trace, char name) : Trace(trace), Name(name) {}

    void Write(LogType, const std::string& log) override {
        // The line's own text asks for a failure, and the throw comes before the letter, so a
        // failed write leaves no trace.
        if (log.ends_with("fail")) {
            throw IOException("full");
        }
        Trace += Name;
    }
    void Dispose() override { Trace += '.'; }

    // Borrowed from the fixture, so the string has to outlive the writer and its Dispose call.
    std::string& Trace;
    char Name;
};

struct LoggerTest : CommonTest {
    void AddWriter(LogTarget target, char name) {
        Log.AddWriter(target, std::make_unique<TracingWriter>(Trace, name));
    }

    Logger& Log = Logger::Instance();
    std::string Trace;
};

TEST_F(LoggerTest, MasksGateEachLevelBeforeAnyFormatting) {
    EXPECT_EQ(Logger().GetMasks(), LogMask{});
    Log.SetMasks(LogMask::Error | LogMask::Important);
    // There is no argument 9, so formatting this would throw. That it passes shows the mask is
    // asked first; the same text at the enabled Error level does throw below.
    Log.LogInfo("{9}", 1);
    Log.LogWarning("{9}", 1);
    Log.LogError("error {0}", 1);
    Log.LogImportant("as it stands: {0}");
    EXPECT_THROW(Log.LogError("{9}", 1), FormatException);
    EXPECT_THAT(GetLog(), ElementsAre("error 1", "as it stands: {0}"));
}

// What counts the mistakes hears of them however the log is set up.
TEST_F(LoggerTest, ReportsEachErrorAndWarningWhateverTheMasksAndWriters) {
    std::vector<std::string> reports;
    const Subscription token = Log.OnReport.Subscribe([&](LogType type, const std::string& text) {
        reports.push_back(Format("{0} {1}", type, text));
    });
    Log.SetMasks(LogMask{});
    Log.LogError("bad {0}", "file");
    Log.LogWarning("as it stands: {0}");
    Log.LogInfo("an {0}", "info");
    Log.LogImportant("important");
    Log.LogException(std::make_exception_ptr(IOException("full")));
    EXPECT_THAT(reports, ElementsAre("Error bad file", "Warning as it stands: {0}",
                                     "Error IOException - full"));
    EXPECT_THAT(GetLog(), testing::IsEmpty());
}

// A worker may report while the main thread starts or stops counting.
TEST_F(LoggerTest, ReportsOnTheReportingThreadWhileOthersSubscribe) {
    Log.SetMasks(LogMask{});
    std::atomic<int> heard = 0;
    std::atomic<bool> isDone = false;
    std::jthread reporter([&] {
        while (!isDone) {
            Log.LogWarning("from a worker");
        }
    });
    for (int i = 0; i < 100; ++i) {
        // The token ends with each pass, so subscribing and unsubscribing can overlap with reports
        // from the worker, a hundred times over.
        const Subscription counting =
            Log.OnReport.Subscribe([&](LogType, const std::string&) { ++heard; });
        EXPECT_TRUE(Log.OnReport.HasHandlers());
    }
    {
        const Subscription counting =
            Log.OnReport.Subscribe([&](LogType, const std::string&) { ++heard; });
        const int before = heard;
        while (heard == before) {
            std::this_thread::yield();
        }
    }
    // Has to come before the join, which would otherwise wait forever for the worker's loop.
    isDone = true;
    reporter.join();
    EXPECT_FALSE(Log.OnReport.HasHandlers());
}

TEST_F(LoggerTest, ALineStartsWithItsTimeAndLevel) {
    std::string line;
    DateTime time;
    const Subscription token =
        Log.OnWriteLog.Subscribe([&](Logger&, LogType, DateTime at, const std::string& text) {
            time = at;
            line = text;
        });
    Log.LogWarning("low {0}", "memory");
    // Built from the time that the event handed over, not from a second look at the clock, which
    // could differ by a millisecond.
    EXPECT_EQ(line, "[" + time.ToString("yyyy-MM-dd HH:mm:ss.fff") + "] Warning - low memory");
    EXPECT_EQ(time.GetKind(), DateTimeKind::Local);
}

TEST_F(LoggerTest, AWriterGetsTheLinesThatCoverItsTargetUntilStop) {
    AddWriter(LogTarget::File, 'f');
    AddWriter(LogTarget::All, 'a');
    AddWriter(LogTarget::Console, 'c');
    EXPECT_THROW(AddWriter(LogTarget::File, 'x'), ArgumentException);

    Log.LogInfo("1");
    Log.LogInfo(LogTarget::Console, "2");
    Log.LogInfo(LogTarget::File, "{0}", 3);
    EXPECT_THROW(Log.LogInfo("fail"), IOException);
    Log.Stop();
    Log.LogInfo("4");
    // The first line goes to all three writers (fac), the second to c and the third to f. A line
    // for Console does not cover All, so a misses it. The failing line and the refused writer add
    // nothing, Stop disposes each writer (three dots), and "4" comes too late for them, though the
    // captured log still has it.
    EXPECT_EQ(Trace, "faccf...");
    EXPECT_THAT(GetLog(), ElementsAre("1", "2", "3", "4"));
}

TEST_F(LoggerTest, WritesACauseThenItsExceptionThenWhatThatAggregates) {
    const auto a = std::make_exception_ptr(IOException("a"));
    const auto b = std::make_exception_ptr(std::runtime_error("b"));
    Log.LogException(std::make_exception_ptr(AggregateException({a, b})));
    EXPECT_THAT(GetErrors(),
                ElementsAre("IOException - a", testing::StartsWith("AggregateException - "),
                            "IOException - a", "runtime_error - b"));
}

TEST_F(LoggerTest, ANullFailureIsWrittenAsSuchAndNotThrown) {
    const auto a = std::make_exception_ptr(IOException("a"));
    const std::string null = "ArgumentNullException - The failure to log is null.";
    Log.LogException(nullptr);
    // The null comes first in the list, yet no cause line precedes the aggregate: of the two null
    // lines expected, one is from the direct call and one from the list.
    Log.LogException(std::make_exception_ptr(AggregateException({nullptr, a})));
    EXPECT_THAT(GetErrors(), ElementsAre(null, testing::StartsWith("AggregateException - "), null,
                                         "IOException - a"));
}

TEST_F(LoggerTest, CallsOneWriterAtATime) {
    AddWriter(LogTarget::Console, 'c');
    AddWriter(LogTarget::File, 'f');
    std::vector<std::jthread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([this] {
            for (int line = 0; line < 200; ++line) {
                Log.LogInfo("line");
            }
        });
    }
    // Destroying a jthread joins it, so Trace is complete when its size is read: 4 threads x 200
    // lines x 2 writers = 1600 letters.
    threads.clear();
    EXPECT_EQ(Trace.size(), 1600u);
}

TEST(ConsoleLogWriter, SendsProblemsToTheirOwnStreamWithoutDelay) {
    char output[32] = {};
    char problems[32] = {};
    std::FILE* const outputStream = fmemopen(output, sizeof output, "w");
    std::FILE* const problemStream = fmemopen(problems, sizeof problems, "w");
    Sample::ConsoleLogWriter writer(outputStream, problemStream);
    writer.Write(LogType::Info, "100%s");
    writer.Write(LogType::Warning, "low");
    writer.Write(LogType::Error, "out");
    // Both buffers are read before fclose. A stream from fmemopen is buffered, so the text is here
    // only if the writer flushed it.
    EXPECT_STREQ(output, "100%s\n");
    EXPECT_STREQ(problems, "low\nout\n");
    std::fclose(outputStream);
    std::fclose(problemStream);
}

} // namespace
} // namespace Wallkeep
