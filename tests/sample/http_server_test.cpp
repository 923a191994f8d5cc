#include "sample/services/http_server.h"

#include "base/format.h"
#include "base/text.h"
#include "network/sockets/url.h"
#include "network/web_server/web_server.h"
#include "sample/services/report_server.h"
#include "tests/support/network/network_test.h"
#include "tests/support/network/raw_socket.h"

namespace Wallkeep::Sample {
namespace {

using Network::HttpConnection;
using Network::RawSocket;
using Network::Url;
using testing::ElementsAre;

constexpr std::chrono::milliseconds ShortReadTimeout(200);

/// The status of the answer to these bytes, or 0 when the connection ends without one.
int GetStatus(int port, std::string_view request, bool endsWriting = true) {
    RawSocket socket = RawSocket::ConnectTcp(port);
    socket.Write(AsBytes(request));
    if (endsWriting) {
        socket.EndWriting();
    }
    const std::string head = socket.ReadUntil("\r\n");
    return head.empty() ? 0 : TryParse<int>(Split(head, ' ').at(1)).value_or(-1);
}

/// A report, but for what is given.
std::string Post(std::string_view fields, std::string_view body = "",
                 std::string_view line = "POST /report HTTP/1.1") {
    return Format("{0}\r\nContent-Type: application/json\r\n{1}\r\n{2}", line, fields, body);
}

using HttpServerTest = Network::NetworkTest;

TEST_F(HttpServerTest, RefusesMalformedRequestsAsTheWebServerDoes) {
    ReportServer reports(0, ShortReadTimeout);
    const int port = Url::Parse(reports.GetUrl()).Port;
    // Its handler answers 200 to whatever it is given.
    Network::WebServer web;
    web.RegisterHttpHandler("/report", [](Network::IHttpContext&) { return CompletedTask(); });
    web.Start({"127.0.0.1:0"});
    const int webPort = web.GetLocalEndPoints().at(0).Port;

    const std::string tooLong = Format("Content-Length: {0}\r\n", HttpConnection::MaxBodySize + 1);
    const std::string chunks = "Transfer-Encoding: chunked\r\n";
    const std::string length2 = "Content-Length: 2\r\n";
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

} // namespace
} // namespace Wallkeep::Sample
