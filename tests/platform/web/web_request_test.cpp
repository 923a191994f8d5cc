/*
 * Runs web requests against small local servers and checks the result, error text and body they
 * end with. The fixture serves a file of ten digits, and faults queued on the content server spoil
 * chosen answers. Requests advance while the engine is stepped, so the tests step until a
 * condition holds. Where a time limit matters, a manual clock replaces waiting.
 */
#include "platform/web/web_request.h"

#include "base/files.h"
#include "base/temp_folder.h"
#include "sample/services/content_server.h"
#include "tests/support/base/hostile_http_server.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/step_until.h"

namespace Wallkeep::Engine {
namespace {

using Sample::ContentFault;

struct WebRequestTest : ProcessTest {
    WebRequestTest() { WriteFileAtomically(File, AsBytes("0123456789")); }

    // Steps the engine until the request announces its completion. It subscribes only now, so a
    // request that has already announced it would never satisfy the wait. The subscription ends
    // with this call, before the flag it writes to goes away.
    static WebResult Finish(WebRequest& request) {
        bool isCompleted = false;
        const Subscription completion =
            request.OnCompleted.Subscribe([&](WebRequest&) { isCompleted = true; });
        StepUntil([&] { return isCompleted; });
        return request.GetResult();
    }

    TempFolder Folder;
    // Folder, File, Content and Url are built in this order, as each later one needs an earlier
    // one. The constructor body writes the file after all of them exist.
    std::string File = Folder.GetPath() + "/digits";
    Sample::ContentServer Content{Folder.GetPath()};
    std::string Url = Content.GetUrl() + "/digits";
};

TEST_F(WebRequestTest, PostsItsBodyAndHeadersAndFollowsARedirect) {
    const Sample::HttpServer server([&](const Sample::HttpRequest& request) {
        EXPECT_EQ(request.Method + " " + request.Body, "POST {}");
        EXPECT_EQ(request.Headers.at("content-type"), "application/json");
        // Status 303 sends the client on with a GET, so the POST body is not sent again. Text and
        // length below are those of the ten digits, not of "moved".
        return Sample::HttpResponse{.Status = 303, .Body = "moved", .Headers = {{"Location", Url}}};
    });
    WebRequest request(
        {.Url = server.GetUrl(), .Headers = {{"Content-Type", "application/json"}}, .Body = "{}"});
    EXPECT_EQ(Finish(request), WebResult::Success);
    EXPECT_EQ(request.GetText(), "0123456789");
    EXPECT_EQ(request.GetContentLength(), 10u);
    // A line break inside a value would start a second header, so the constructor throws before
    // anything is sent.
    EXPECT_THROW(WebRequest({.Url = Url, .Headers = {{"A", "b\r\nC: d"}}}), ArgumentException);
}

TEST_F(WebRequestTest, TellsItsFailuresApart) {
    // The faults are used up in order: the first request gets Fail, the second Truncate. The order
    // of the cases below depends on this.
    Content.AddFault("/digits", ContentFault::Fail);
    Content.AddFault("/digits", ContentFault::Truncate);
    const std::pair<WebRequestOptions, WebResult> cases[] = {
        {{.Url = Url}, WebResult::ProtocolError},
        {{.Url = Url}, WebResult::ConnectionError},
        {{.Url = "not an address"}, WebResult::ConnectionError},
        {{.Url = "file://" + File}, WebResult::ConnectionError},
        {{.Url = "file://" + File, .AllowsFiles = true}, WebResult::Success},
    };
    for (const auto& [options, result] : cases) {
        WebRequest request(options);
        EXPECT_EQ(Finish(request), result) << options.Url;
        EXPECT_EQ(request.GetError().empty(), result == WebResult::Success);
    }
}

TEST_F(WebRequestTest, AStalledAnswerEndsByTimeOutOrAbort) {
    auto& clock = ManualClock::Install();
    // The fault is queued twice, once for each request. Each receives 5 of the 10 digits and then
    // nothing more.
    Content.AddFault("/digits", ContentFault::Stall, 2);
    WebRequest timed({.Url = Url, .IdleTimeout = TimeSpan::FromSeconds(5)});
    WebRequest aborted({.Url = Url});
    // Both must have their first half before the clock moves, or the 5 s would not measure a stall
    // in the middle of an answer.
    StepUntil([&] { return timed.GetProgress() == 0.5f && aborted.GetProgress() == 0.5f; });
    clock.Advance(TimeSpan::FromSeconds(5));
    EXPECT_EQ(Finish(timed), WebResult::ConnectionError);
    EXPECT_EQ(timed.GetError(), "The answer stalled: nothing came for 5 s.");
    EXPECT_FALSE(aborted.IsDone());
    aborted.Abort();
    // Finish subscribes after Abort and still sees the completion, so Abort leaves the
    // announcement to a later step.
    EXPECT_EQ(Finish(aborted), WebResult::ConnectionError);
}

TEST_F(WebRequestTest, AnAnswerBeyondItsLengthEndsWhereItCrossesAndOneThatSaysSoAtItsHead) {
    // Without a stated length the limit can only be noticed while data comes in: 16 pieces of 4096
    // bytes fill the 64 KiB and the next one crosses it.
    const HostileHttpServer endless(
        {.Head = HostileHttpServer::HeadWithoutLength(), .Piece = std::string(4096, '.')});
    // One byte more than the limit of 4096 is announced, so the request ends at the head and keeps
    // no text.
    const HostileHttpServer announced(
        {.Head = "HTTP/1.1 200 OK\r\nContent-Length: 4097\r\n\r\n", .Piece = "."});
    WebRequest unending({.Url = endless.GetUrl(), .MaxLength = 64 << 10, .Subject = "The list"});
    EXPECT_EQ(Finish(unending), WebResult::DataProcessingError);
    EXPECT_EQ(unending.GetError(), "The list is larger than 64 KiB.");
    EXPECT_LE(unending.GetText().size(), 64u << 10);

    WebRequest told({.Url = announced.GetUrl(), .MaxLength = 4 << 10});
    EXPECT_EQ(Finish(told), WebResult::DataProcessingError);
    EXPECT_EQ(told.GetError(), "The answer is larger than 4 KiB.");
    EXPECT_THAT(told.GetText(), testing::IsEmpty());
}

TEST_F(WebRequestTest, ATrickleEndsByItsTimeLimitOrAsAStall) {
    auto& clock = ManualClock::Install();
    // With a threshold of 1 byte the trickle never counts as stalled, and the 30 s limit ends it.
    // With 1024 bytes the few that arrive within 10 s are too few, and the stall check ends it
    // first.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {1, "The answer took longer than 30 s."},
        {1024, "The answer stalled: fewer than 1024 bytes came in 10 s."},
    };
    for (const auto& [stallBytes, error] : cases) {
        const HostileHttpServer trickle({.Head = HostileHttpServer::HeadWithoutLength(),
                                         .Piece = ".",
                                         .Pause = std::chrono::milliseconds(5)});
        WebRequest request({.Url = trickle.GetUrl(),
                            .Timeout = TimeSpan::FromSeconds(30),
                            .IdleTimeout = TimeSpan::FromSeconds(10),
                            .StallBytes = stallBytes});
        // A byte comes between any two steps of the clock.
        while (!request.IsDone()) {
            const std::uint64_t before = request.GetDownloadedBytes();
            clock.Advance(TimeSpan::FromSeconds(5));
            // Waiting for a fresh byte after each 5 s keeps the first case from passing 10 s
            // without data, which would end it as a stall.
            StepUntil([&] { return request.IsDone() || request.GetDownloadedBytes() > before; });
        }
        EXPECT_EQ(request.GetResult(), WebResult::ConnectionError);
        EXPECT_EQ(request.GetError(), error);
    }
}

TEST_F(WebRequestTest, AHandlerStreamsTheBodyAndMayRefuseItOrDestroyTheRequest) {
    struct Handler : DownloadHandler {
        bool ReceiveHeaders(const WebRequest& request) override {
            return request.GetResponseCode() == 206;
        }
        bool ReceiveData(ByteSpan data) override {
            Received += AsText(data);
            // Destroys the request that is making this very call. The handler itself lives on
            // through the test's own shared pointer.
            Owned.reset();
            return true;
        }

        std::string Received;
        std::unique_ptr<WebRequest> Owned;
    };
    const auto handler = std::make_shared<Handler>();
    // Without a Range header the server does not answer 206, so ReceiveHeaders refuses the answer
    // and ReceiveData is not reached.
    WebRequest refused({.Url = Url, .Handler = handler});
    EXPECT_EQ(Finish(refused), WebResult::DataProcessingError);

    handler->Owned = std::make_unique<WebRequest>(
        WebRequestOptions{.Url = Url, .Headers = {{"Range", "bytes=7-"}}, .Handler = handler});
    StepUntil([&] { return !handler->Owned; });
    EXPECT_EQ(handler->Received, "789");
}

} // namespace
} // namespace Wallkeep::Engine
