#include "sample/services/http_server.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "base/files.h"
#include "base/format.h"
#include "base/sanitizers.h"
#include "base/temp_folder.h"
#include "base/text.h"
#include "network/sockets/url.h"
#include "network/web_server/web_server.h"
#include "sample/services/content_server.h"
#include "sample/services/report_server.h"
#include "sample/services/version_server.h"
#include "tests/support/network/network_test.h"
#include "tests/support/network/raw_socket.h"

namespace Wallkeep::Sample {
namespace {

using Network::HttpConnection;
using Network::Inbox;
using Network::RawSocket;
using Network::Url;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::chrono::milliseconds ShortReadTimeout(200);
constexpr std::string_view SimpleRequest = "GET / HTTP/1.1\r\nHost: localhost\r\n\r\n";

/// The status of the answer that comes on this socket, or 0 when the stream ends without one.
int ReadStatus(RawSocket& socket) {
    const std::string head = socket.ReadUntil("\r\n");
    return head.empty() ? 0 : TryParse<int>(Split(head, ' ').at(1)).value_or(-1);
}

/// The status of the answer to these bytes, or 0 when the connection ends without one.
int GetStatus(int port, std::string_view request, bool endsWriting = true) {
    RawSocket socket = RawSocket::ConnectTcp(port);
    socket.Write(AsBytes(request));
    if (endsWriting) {
        socket.EndWriting();
    }
    return ReadStatus(socket);
}

/// Whether the server closes the connection without a byte of answer, perhaps resetting it.
bool EndsUnanswered(RawSocket& socket) {
    try {
        return socket.Read(1).empty();
    } catch (const std::system_error& error) {
        return error.code() == std::errc::connection_reset;
    }
}

std::vector<RawSocket> OpenClients(int count) {
    std::vector<RawSocket> clients;
    while (std::ssize(clients) < count) {
        clients.push_back(RawSocket::OpenTcp());
    }
    return clients;
}

void SendRequest(RawSocket& client, int port) {
    client.Connect(port);
    client.Write(AsBytes(SimpleRequest));
}

/// The undefined-behaviour sanitizer, built with the address sanitizer, checks a virtual call by
/// probing memory through a pipe of its own. In a process without a free descriptor it gets none,
/// and reports a fault in whatever thread makes such a call.
constexpr bool SanitizersNeedDescriptors = IsAddressSanitized;
constexpr std::string_view NoDescriptorsToSpare =
    "the sanitizers need descriptors of their own while the process has none";

/// Takes every free descriptor but `spare`, under a soft limit lowered for the purpose, and gives
/// them back, with the limit as it was, when it goes. The limit is the process's, so the servers
/// that the test runs are as short of descriptors as the test is.
class DescriptorsTaken {
public:
    explicit DescriptorsTaken(int spare) {
        Check(getrlimit(RLIMIT_NOFILE, &_limit));
        // Just above those in use, so that there are few to take.
        rlimit lowered = _limit;
        lowered.rlim_cur = std::min<rlim_t>(_limit.rlim_cur, GetHighestInUse() + 1 + spare);
        Check(setrlimit(RLIMIT_NOFILE, &lowered));
        for (int taken = 0; (taken = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
            _taken.push_back(taken);
        }
        if (errno != EMFILE || std::ssize(_taken) < spare) {
            const int error = errno;
            // No destructor runs after a throw here, and the tests that follow need them back.
            GiveBack();
            throw std::system_error(error, std::generic_category());
        }
        for (; spare > 0; --spare) {
            close(_taken.back());
            _taken.pop_back();
        }
    }

    DescriptorsTaken(const DescriptorsTaken&) = delete;

    ~DescriptorsTaken() { GiveBack(); }

private:
    /// The limit goes back first. Under the lowered one, a server that accepts while the
    /// descriptors are still being closed could take the first and fail on the next, a second
    /// spell of failures with a warning of its own.
    void GiveBack() {
        setrlimit(RLIMIT_NOFILE, &_limit);
        for (const int taken : _taken) {
            close(taken);
        }
        _taken.clear();
    }

    static void Check(int result) {
        if (result != 0) {
            throw std::system_error(errno, std::generic_category());
        }
    }

    static int GetHighestInUse() {
        int highest = 0;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            highest =
                std::max(highest, TryParse<int>(entry.path().filename().string()).value_or(0));
        }
        return highest;
    }

    rlimit _limit{};
    std::vector<int> _taken;
};

/// A report, but for what is given.
std::string Post(std::string_view fields, std::string_view body = "",
                 std::string_view line = "POST /report HTTP/1.1") {
    return Format("{0}\r\nContent-Type: application/json\r\n{1}\r\n{2}", line, fields, body);
}

/// Passes on the warnings that any thread logs.
struct HttpServerTest : Network::NetworkTest {
    Inbox<std::string> Warnings;
    const Subscription WatchingWarnings = Logger::Instance().OnWriteLog.Subscribe(
        [this](Logger&, LogType type, const DateTime&, const std::string& line) {
            if (type == LogType::Warning) {
                Warnings.Put(line);
            }
        });
};

HttpResponse AnswerUp(const HttpRequest&) {
    return {.Body = "up"};
}

TEST_F(HttpServerTest, RefusesMalformedRequestsAsTheWebServerDoes) {
    ReportServer reports(0, {.ReadTimeout = ShortReadTimeout});
    const int port = Url::Parse(reports.GetUrl()).Port;
    // Its handler answers 200 to whatever it is given.
    Network::WebServer web;
    web.RegisterHttpHandler("/report", [](Network::IHttpContext&) { return CompletedTask(); });
    web.Start({"127.0.0.1:0"});
    const int webPort = web.GetLocalEndPoints().at(0).Port;

    const std::string tooLong = Format("Content-Length: {0}\r\n", HttpConnection::MaxBodySize + 1);
    const std::string chunks = "Transfer-Encoding: chunked\r\n";
    const std::string length2 = "Content-Length: 2\r\n";
    const auto withTrailer = [](std::size_t size) {
        return "2\r\n{}\r\n0\r\nA: " + std::string(size, 'a') + "\r\n\r\n";
    };
    const struct {
        const char* Name;
        std::string Request;
        int Status;
        /// The web server runs its handler on a body that ends short or comes in chunks, and waits
        /// longer for a head.
        bool IsAlsoTheWebServers = true;
        bool EndsWriting = true;
    } cases[] = {
        {"a malformed request line", "POST\r\n\r\n", 400},
        {"a target that is no path", Post(length2, "{}", "POST report HTTP/1.1"), 400},
        {"a body over the limit", Post(tooLong), 413},
        {"a head over the limit",
         Post(Format("A: {0}\r\n", std::string(HttpConnection::MaxHeadSize, 'a'))), 431},
        {"a head cut off", "POST /report HTTP/1.1\r\nContent-", 0},
        {"a body cut off", Post("Content-Length: 9\r\n", "{}"), 0, false},
        {"two lengths", Post("Content-Length: 2\r\nContent-Length: 3\r\n", "{} "), 400},
        {"a negative length", Post("Content-Length: -1\r\n", "{}"), 400},
        {"a length that is no number", Post("Content-Length: abc\r\n", "{}"), 400},
        {"an unknown version", Post(length2, "{}", "POST /report HTTP/9.9"), 400},
        {"a chunked body", Post(chunks, "4\r\n[1,2\r\n2\r\n,3\r\n1\r\n]\r\n0\r\n\r\n"), 200},
        // A trailer is held to the limit of a head; the parser throws for a field this long.
        {"a trailer field too long for the parser", Post(chunks, withTrailer(65'534)), 431, false},
        {"a trailer of a mebibyte", Post(chunks, withTrailer(1 << 20)), 431, false},
        {"a body in chunks over the limit",
         Post(chunks, Format("{0:x}\r\n{1}\r\n0\r\n\r\n", HttpConnection::MaxBodySize + 1,
                             std::string(HttpConnection::MaxBodySize + 1, ' '))),
         413, false},
        {"a head that never ends", "POST /report HTTP/1.1\r\n", 0, false, false},
        {"a body that never ends", Post("Content-Length: 3\r\n", "{}"), 0, false, false},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Name);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(GetStatus(port, expected.Request, expected.EndsWriting), expected.Status);
        if (!expected.EndsWriting) {
            EXPECT_GE(std::chrono::steady_clock::now() - start, ShortReadTimeout);
        }
        if (expected.IsAlsoTheWebServers) {
            EXPECT_EQ(GetStatus(webPort, expected.Request), expected.Status);
        }
    }
    EXPECT_THAT(reports.GetReports(), ElementsAre(Json::Parse("[1,2,3]")));
}

TEST_F(HttpServerTest, TheReportServerKeepsOnlyTheLatestValidReports) {
    const ReportServer reports;
    const int port = Url::Parse(reports.GetUrl()).Port;
    const auto post = [&](const std::string& body) {
        return GetStatus(port, Post(Format("Content-Length: {0}\r\n", body.size()), body));
    };
    const std::string nested(Json::MaxDepth + 1, '[');
    for (const std::string& notJson : {std::string("{x"), std::string("\"\xC3\x28\""),
                                       nested + std::string(nested.size(), ']')}) {
        EXPECT_EQ(post(notJson), 400) << notJson.substr(0, 8);
    }

    // Each a quarter of the allowance, and a little more.
    const auto large = [](char letter) {
        return Json(std::string(ReportServer::MaxKeptSize / 4, letter)).ToString();
    };
    for (const std::string& body :
         {std::string("[1]"), large('a'), large('b'), large('c'), large('d')}) {
        EXPECT_EQ(post(body), 200);
    }
    EXPECT_THAT(reports.GetReports(), ElementsAre(Json::Parse(large('b')), Json::Parse(large('c')),
                                                  Json::Parse(large('d'))));

    EXPECT_EQ(post(Json(std::string(ReportServer::MaxKeptSize, 'e')).ToString()), 200);
    EXPECT_EQ(post("[2]"), 200);
    EXPECT_THAT(reports.GetReports(), ElementsAre(Json::Parse("[2]")));
}

TEST_F(HttpServerTest, TheContentAndVersionServersKeepOnlyTheLatestRequests) {
    const TempFolder folder;
    ContentServer content(folder.GetPath());
    const int contentPort = Url::Parse(content.GetUrl()).Port;
    const std::string body(ContentServer::MaxKeptBodySize + 1, 'b');
    const int posts = ContentServer::MaxKeptRequests + 2;
    for (int post = 0; post < posts; ++post) {
        const std::string request =
            Format("POST /{0} HTTP/1.1\r\nContent-Length: {1}\r\n\r\n{2}", post, body.size(), body);
        ASSERT_EQ(GetStatus(contentPort, request), 404);
    }
    const std::vector<HttpRequest> requests = content.TakeRequests();
    ASSERT_EQ(requests.size(), ContentServer::MaxKeptRequests);
    EXPECT_EQ(requests.front().Path, "/2");
    EXPECT_EQ(requests.back().Path, Format("/{0}", posts - 1));
    EXPECT_EQ(requests.back().Body, body.substr(0, ContentServer::MaxKeptBodySize));
    EXPECT_THAT(content.TakeRequests(), testing::IsEmpty());

    VersionServer version("{}");
    const int versionPort = Url::Parse(version.GetUrl()).Port;
    const std::string padding(VersionServer::MaxKeptQuerySize, 'q');
    const int queries = VersionServer::MaxKeptQueries + 2;
    for (int query = 0; query < queries; ++query) {
        const std::string request = Format("GET /version?{0}&{1} HTTP/1.1\r\n\r\n", query, padding);
        ASSERT_EQ(GetStatus(versionPort, request), 200);
    }
    const std::vector<std::string> kept = version.TakeQueries();
    ASSERT_EQ(kept.size(), VersionServer::MaxKeptQueries);
    EXPECT_EQ(kept.front(), ("2&" + padding).substr(0, VersionServer::MaxKeptQuerySize));
    EXPECT_EQ(kept.back(), (Format("{0}&", queries - 1) + padding).substr(0, padding.size()));
}

TEST_F(HttpServerTest, TheContentServerAnswersARangeWithExactlyItsBytes) {
    const TempFolder folder;
    const std::string whole = "0123456789";
    WriteFileAtomically(folder.PathOf("file"), AsBytes(whole));
    WriteFileAtomically(folder.PathOf("empty"), {});
    const ContentServer content(folder.GetPath());
    const int port = Url::Parse(content.GetUrl()).Port;
    const struct {
        const char* Range;
        int Status;
        std::string Body;
        std::string ContentRange;
        const char* Path = "/file";
    } cases[] = {
        {"bytes=0-0", 206, "0", "bytes 0-0/10"},
        {"bytes=2-4", 206, "234", "bytes 2-4/10"},
        {"bytes=7-", 206, "789", "bytes 7-9/10"},
        {"bytes=8-99", 206, "89", "bytes 8-9/10"},
        {"bytes=-3", 206, "789", "bytes 7-9/10"},
        {"bytes=-99", 206, whole, "bytes 0-9/10"},
        // What is malformed, or has several parts, is ignored: the whole file comes.
        {"bytes=4-2", 200, whole, ""},
        {"bytes=0-0,5-5", 200, whole, ""},
        {"bytes=-", 200, whole, ""},
        {"bytes=+1-2", 200, whole, ""},
        {"bytes=99999999999999999999-", 200, whole, ""},
        {"lines=0-0", 200, whole, ""},
        {"bytes=10-", 416, "", "bytes */10"},
        {"bytes=-0", 416, "", "bytes */10"},
        // An empty file has no byte to give: a suffix gets all of it, a start lies past its end.
        {"bytes=-5", 200, "", "", "/empty"},
        {"bytes=0-", 416, "", "bytes */0", "/empty"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(Format("{0} of {1}", expected.Range, expected.Path));
        RawSocket socket = RawSocket::ConnectTcp(port);
        socket.Write(AsBytes(
            Format("GET {0} HTTP/1.1\r\nRange: {1}\r\n\r\n", expected.Path, expected.Range)));
        socket.EndWriting();
        const std::string answer(AsText(socket.Read(64 * 1024)));
        const std::size_t bodyStart = answer.find("\r\n\r\n");
        ASSERT_NE(bodyStart, answer.npos);
        const std::string_view head = std::string_view(answer).substr(0, bodyStart);
        EXPECT_EQ(TryParse<int>(Split(head, ' ').at(1)), expected.Status);
        EXPECT_EQ(answer.substr(bodyStart + 4), expected.Body);
        const std::size_t range = head.find("Content-Range: ");
        EXPECT_EQ(range == head.npos ? "" : Split(head.substr(range + 15), '\r').front(),
                  expected.ContentRange);
    }
}

TEST_F(HttpServerTest, HoldsItsLimitOfConnectionsAndClosesThoseWithoutAHead) {
    const HttpServer full(AnswerUp, 0, {.MaxConnections = 2});
    std::vector<RawSocket> idle;
    idle.push_back(RawSocket::ConnectTcp(full.GetPort()));
    idle.push_back(RawSocket::ConnectTcp(full.GetPort()));
    // Accepted after the two, the third finds the server full, long before their time is up.
    RawSocket beyond = RawSocket::ConnectTcp(full.GetPort());
    EXPECT_TRUE(EndsUnanswered(beyond));
    std::string warning;
    EXPECT_NO_THROW(warning = Warnings.Take());
    EXPECT_THAT(warning, HasSubstr("holds 2 connections, and closes those beyond"));
    // An ended connection makes room.
    idle.pop_back();
    const auto isAnswered = [&] {
        try {
            return GetStatus(full.GetPort(), SimpleRequest) == 200;
        } catch (const std::system_error&) {
            // Refused while the server had not yet seen the end.
            return false;
        }
    };
    EXPECT_NO_THROW(PumpUntil(isAnswered));

    const HttpServer hasty(AnswerUp, 0, {.HeadTimeout = ShortReadTimeout});
    const auto start = std::chrono::steady_clock::now();
    RawSocket silent = RawSocket::ConnectTcp(hasty.GetPort());
    RawSocket slow = RawSocket::ConnectTcp(hasty.GetPort());
    slow.Write(AsBytes("GET / HTTP/1.1\r\n"));
    EXPECT_TRUE(EndsUnanswered(silent));
    EXPECT_TRUE(EndsUnanswered(slow));
    EXPECT_GE(std::chrono::steady_clock::now() - start, ShortReadTimeout);
}

TEST_F(HttpServerTest, AnswersAgainOnceDescriptorsAreFree) {
    if (SanitizersNeedDescriptors) {
        GTEST_SKIP() << NoDescriptorsToSpare;
    }
    const HttpServer server(AnswerUp);
    std::vector<RawSocket> clients = OpenClients(2);
    std::optional<DescriptorsTaken> taken(std::in_place, 0);
    for (RawSocket& client : clients) {
        SendRequest(client, server.GetPort());
    }
    std::string warning;
    EXPECT_NO_THROW(warning = Warnings.Take());
    EXPECT_THAT(warning,
                HasSubstr("cannot accept connections, and tries again: Too many open files"));

    taken.reset();
    for (RawSocket& client : clients) {
        EXPECT_EQ(ReadStatus(client), 200);
    }
    EXPECT_EQ(GetStatus(server.GetPort(), SimpleRequest), 200);
    EXPECT_TRUE(Warnings.IsEmpty());
}

TEST_F(HttpServerTest, ClosesTheSocketOfAConnectionAsItEnds) {
    if (SanitizersNeedDescriptors) {
        GTEST_SKIP() << NoDescriptorsToSpare;
    }
    const HttpServer server(AnswerUp);
    std::vector<RawSocket> idle = OpenClients(3);
    std::vector<RawSocket> late = OpenClients(2);
    // Enough for the server's side of the idle connections.
    const DescriptorsTaken taken(std::ssize(idle));
    for (RawSocket& client : idle) {
        SendRequest(client, server.GetPort());
        // Answered, the connection waits for its client to end the stream.
        EXPECT_EQ(ReadStatus(client), 200);
    }
    for (RawSocket& client : late) {
        SendRequest(client, server.GetPort());
    }
    std::string warning;
    EXPECT_NO_THROW(warning = Warnings.Take());
    EXPECT_THAT(warning, HasSubstr("Too many open files"));

    // The clients keep their descriptors, so only the server's side of an ended connection can
    // give one back.
    for (RawSocket& client : idle) {
        client.EndWriting();
    }
    for (RawSocket& client : late) {
        EXPECT_EQ(ReadStatus(client), 200);
    }
}

} // namespace
} // namespace Wallkeep::Sample
