/*
 * Tests the web server with curl, with raw sockets where the exact bytes matter, and through the
 * handlers that it calls. Ordinary handlers run on the main thread when the looper is pumped, so a
 * test must not block there while it waits for their answer: Curl and Exchange wait on another
 * thread and pump meanwhile. Handlers that return a task are called without the looper. The
 * fixture starts the shared instance on two ports, which tells a handler for one port from a
 * handler for all. Tests of limits and of restarts make servers of their own.
 */
#include "network/web_server/web_server.h"

#include <future>
#include <system_error>
#include <thread>

#include "base/files.h"
#include "base/format.h"
#include "base/temp_folder.h"
#include "network/http/web_params.h"
#include "network/json_rpc/json_rpc_client.h"
#include "network/json_rpc/json_rpc_server.h"
#include "tests/support/base/child_process.h"
#include "tests/support/network/network_test.h"
#include "tests/support/network/raw_socket.h"

namespace Wallkeep::Network {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct WebServerTest : NetworkTest {
    WebServerTest() {
        // Port 0 lets the system choose, so the real ports are known only after the start. The
        // path given here for "status" stands until a test replaces it.
        Server.Start({"127.0.0.1:0", "localhost:0"}, {{"status", "1/named"}});
        Port = Server.GetLocalEndPoints().at(0).Port;
        OtherPort = Server.GetLocalEndPoints().at(1).Port;
    }

    /// Drains the looper while a client waits for its answer on another thread.
    template <class Client>
    static std::string Await(Client client) {
        // The launch policy matters: a deferred call would start only in get(), and the wait for
        // "ready" would never end.
        auto answer = std::async(std::launch::async, client);
        PumpUntil(
            [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
        return answer.get();
    }

    /// The body, a bar, and the status.
    std::string Curl(std::string_view path, std::vector<std::string> options = {}, int port = 0) {
        // The fixed arguments go in front of the caller's. They make curl skip its configuration
        // file and any proxy, and print a bar and the status behind the body: "any|200", or "|404"
        // when there is no body.
        options.insert(options.begin(),
                       {"curl", "-qs", "--noproxy", "*", "-w", "|%{http_code}",
                        Format("http://127.0.0.1:{0}{1}", port ? port : Port, path)});
        return Await([&] { return ChildProcess(options).ReadToEnd(); });
    }

    /// Everything that the server answers to these bytes and the end of the stream.
    std::string Exchange(std::string_view request) {
        return Await([&] {
            RawSocket socket = RawSocket::ConnectTcp(Port);
            socket.Write(AsBytes(request));
            // Ends only this direction. The server sees the end of the stream and can still
            // answer.
            socket.EndWriting();
            return std::string(AsText(socket.Read(64 * 1024)));
        });
    }

    static HttpHandler Say(std::string text) {
        // Keeps a copy of the text, since the handler outlives this call.
        return [text](IHttpContext& context) { context.WriteResponseData(text); };
    }

    static void SayBodySize(IHttpContext& context) {
        context.WriteResponseData(std::to_string(context.GetRequestData().size()));
    }

    WebServer& Server = WebServer::Instance();
    int Port = 0;
    int OtherPort = 0;
};

TEST_F(WebServerTest, RoutesByPathAndPort) {
    const std::string onePort = Format("{0}/one", Port);
    // Drops what the start has logged, so that the check below sees the registrations alone.
    ClearLog();
    // The log shows the path as given, but neither the blank at its end nor its case counts in a
    // match.
    Server.RegisterHttpHandler("/Status ", Say("any"));
    Server.RegisterHttpHandler(onePort, Say("one"));
    EXPECT_THAT(GetLog(), ElementsAre("Web Server Handler: [*] /Status ",
                                      Format("Web Server Handler: [{0}] /one", Port)));
    // A null handler does not occupy the path, so the next line can register it.
    Server.RegisterHttpHandler("admin/a b+c", nullptr);
    Server.RegisterHttpHandler("admin/a b+c", Say("odd"));
    // The path already belongs to Port, and it cannot be given to a second port.
    EXPECT_THROW(Server.RegisterHttpHandler(OtherPort, "/one", Say("two")), ArgumentException);

    EXPECT_EQ(Curl("/STATUS?x=1", {}, OtherPort), "any|200");
    // The request is matched after decoding: %20 becomes the blank, while the plus stays a plus.
    // The leading "admin" is no part of the path.
    EXPECT_EQ(Curl("/a%20b+c"), "odd|200");
    EXPECT_EQ(Curl("/one"), "one|200");
    EXPECT_EQ(Curl("/one", {}, OtherPort), "|404");
    Server.UnregisterHttpHandler(onePort);
    EXPECT_EQ(Curl("/one"), "|404");

    // Replaces the path from the fixture, so the name now stands for /one on Port.
    Server.NamedLocalPaths["status"] = onePort;
    Server.RegisterHttpHandlerByName("status", Say("named"));
    EXPECT_EQ(Curl("/one"), "named|200");
    Server.UnregisterHttpHandlerByName("status");
    EXPECT_EQ(Curl("/one"), "|404");
    EXPECT_THROW(Server.UnregisterHttpHandlerByName("other"), KeyNotFoundException);
}

TEST_F(WebServerTest, ShowsAHandlerTheRequestOnTheMainThread) {
    // The test's own thread is the main one here, as it pumps the looper.
    Server.RegisterHttpHandler("/", [main = std::this_thread::get_id()](IHttpContext& context) {
        EXPECT_EQ(std::this_thread::get_id(), main);
        const auto list = [](const NameValueCollection& params) {
            return WebParams::Make(NameValueCollectionExtensions::ToSortedDictionary(params),
                                   false);
        };
        context.WriteResponseData(
            Format("{0} {1} ", context.GetRequestMethod(), context.GetRemoteRealIp()));
        context.WriteResponseData(Format("[{0}] [{1}] [{2}]", context.GetRequestData(),
                                         list(context.GetRequestQueryParams()),
                                         list(context.GetRequestRawQueryParams())));
    });
    // The form's fields come together with those of the URL. For b the form's "c" wins over the
    // URL's "0", and the repeated x is joined as "1,2 ", its %32 read as 2 and its plus as a
    // blank. The raw list differs only in leaving the form's 1%2B2 undecoded.
    EXPECT_EQ(Curl("/?x=1&b=0&x=%32+",
                   {"-d", "a=1%2B2&b=c", "-H",
                    "Content-Type: Application/X-WWW-Form-UrlEncoded; charset=utf-8"}),
              "POST 127.0.0.1 [a=1%2B2&b=c] [a=1+2&b=c&x=1,2 ] [a=1%2B2&b=c&x=1,2 ]|200");
    // The fields of a PUT are not read as a form, although curl labels them as one. Of the
    // forwarded addresses the first counts.
    EXPECT_EQ(Curl("/", {"-X", "PUT", "-d", "a=1", "-H", "X-Forwarded-For: 192.0.2.1, 192.0.2.2"}),
              "PUT 192.0.2.1 [a=1] [] []|200");
    // The two bytes are 中 in GBK; the charset is honoured even in quotes.
    EXPECT_EQ(Curl("/", {"-d", "a=\xD6\xD0", "-H", "Content-Type: text/plain; charset=\"GBK\""}),
              "POST 127.0.0.1 [a=中] [] []|200");
    // A chunked body reaches the handler as an empty one.
    EXPECT_EQ(Curl("/", {"-d", "a=1", "-H", "Transfer-Encoding: chunked"}),
              "POST 127.0.0.1 [] [] []|200");
}

TEST_F(WebServerTest, AnswersRequestsInTurnOnOneConnection) {
    Server.RegisterHttpHandler("/", [](IHttpContext& context) {
        context.SetResponseStatusCode(201, "Made");
        context.GetResponseHeaders().Add("A", context.GetRequestUrl().GetAuthority());
        context.WriteResponseData("é");
        // Set after the first text, yet it holds for the whole body: é goes out as the single byte
        // 351 (octal).
        context.SetResponseDataEncoding(TextEncoding::Find("latin1").value());
        context.WriteResponseData(context.GetRequestData());
    });
    // All four requests are sent at once and must be answered in order. The answer to HEAD gives
    // the length of its body, 1, but not the body. The last request promises three bytes and ends
    // after two, so its handler gets no data, and the server closes the connection.
    EXPECT_EQ(Exchange("POST / HTTP/1.1\r\nHost: h:1\r\nContent-Length: 2\r\n\r\nab"
                       "GET /none HTTP/1.1\r\nHost: h\r\n\r\n"
                       "HEAD / HTTP/1.1\r\nHost: h\r\n\r\n"
                       "POST / HTTP/1.1\r\nHost: h\r\nContent-Length: 3\r\n\r\nab"),
              "HTTP/1.1 201 Made\r\nA: h:1\r\nContent-Length: 3\r\n\r\n\351ab"
              "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"
              "HTTP/1.1 201 Made\r\nA: h\r\nContent-Length: 1\r\n\r\n"
              "HTTP/1.1 201 Made\r\nA: h\r\nConnection: close\r\nContent-Length: 1\r\n\r\n\351");
}

TEST_F(WebServerTest, AnswersAFailedHandlerWith500AndNoBody) {
    // Each case gives a part of the expected log entry and the handler that causes it. A handler
    // may fail by throwing or through its task, or by setting a header or a status that cannot be
    // sent, which would otherwise break the head apart.
    const std::pair<const char*, HttpHandler> cases[] = {
        {"Broken",
         [](IHttpContext& context) {
             // Nothing has been sent while the handler runs, so this text can still be dropped for
             // the 500.
             context.WriteResponseData("half");
             throw IOException("Broken.");
         }},
        {"Broken", [](IHttpContext&) { return TaskFromException(IOException("Broken.")); }},
        {"line break",
         [](IHttpContext& context) { context.GetResponseHeaders().Add("A", "b\r\nC: d"); }},
        {"line break",
         [](IHttpContext& context) { context.SetResponseStatusCode(200, "OK\r\nC: d"); }},
        {"not a status", [](IHttpContext& context) { context.SetResponseStatusCode(7, "Odd"); }},
    };
    for (const auto& [logged, handler] : cases) {
        Server.RegisterHttpHandler("/", handler);
        ClearLog();
        EXPECT_EQ(Exchange("GET / HTTP/1.1\r\n\r\n"),
                  "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n");
        EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr(logged)));
        // Frees the path for the next case.
        Server.UnregisterHttpHandler("/");
    }
}

TEST_F(WebServerTest, RunsAsynchronousHandlersSideBySideWithoutTheLooper) {
    // Carries each context with the source that completes its request, so the test can finish the
    // requests in any order.
    Inbox<std::pair<IHttpContext*, TaskCompletionSource<>>> waiting;
    Server.RegisterHttpHandler("/", [&](IHttpContext& context) {
        const TaskCompletionSource<> source;
        const Task<> task = source.GetTask();
        waiting.Put({&context, source});
        // The request stays open until the source completes this task.
        return task;
    });
    const auto request = [&] {
        RawSocket socket = RawSocket::ConnectTcp(Port);
        socket.Write(AsBytes("GET / HTTP/1.0\r\n\r\n"));
        return socket;
    };
    RawSocket slow = request();
    // The test blocks here without pumping, so the handler must have been called on some other
    // thread.
    const auto unfinished = waiting.Take();
    RawSocket quick = request();
    const auto [context, source] = waiting.Take();
    // The second request is finished while the first still waits, so neither holds up the other.
    context->WriteResponseData("late");
    source.TrySetResult();
    EXPECT_THAT(AsText(quick.Read(1024)), testing::EndsWith("\r\n\r\nlate"));

    Server.Stop();
    // Stopping cuts off the request that is still waiting, without an answer.
    EXPECT_THAT(slow.Read(1), IsEmpty());
    // A task may complete after its connection has gone, and must do no harm then.
    unfinished.second.TrySetResult();
}

TEST_F(WebServerTest, TakesABodyOfTwoMebibytesAndNoMore) {
    Server.RegisterHttpHandler("/", &SayBodySize);
    const TempFolder folder;
    const auto post = [&](std::size_t size, const char* expect) {
        // The body goes through a file, as it is too long for a command line.
        WriteFileAtomically(folder.PathOf("body"), Bytes(size, 'x'));
        return Curl("/", {"--data-binary", "@" + folder.PathOf("body"), "-H", expect,
                          "--expect100-timeout", "60"});
    };
    // With the first header curl holds the body back until the server asks for it, and the long
    // timeout keeps it from giving up that wait early. The second removes the header, so the body
    // follows the head at once.
    for (const char* expect : {"Expect: 100-continue", "Expect:"}) {
        EXPECT_EQ(post(2097152, expect), "2097152|200");
        // One byte more than 2 MiB.
        EXPECT_EQ(post(2097153, expect), "|413");
    }
}

TEST_F(WebServerTest, HostileInputCostsOnlyItsConnection) {
    Server.RegisterHttpHandler("/", &SayBodySize);
    RawSocket stalled = RawSocket::ConnectTcp(Port);
    // One of two body bytes. This connection stays open through all the cases below and has to be
    // answered in the end.
    stalled.Write(AsBytes("POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\na"));
    // The second member is how the answer goes on after "HTTP/1.1 ". Most cases give only the
    // status.
    const std::pair<std::string, const char*> cases[] = {
        {"\x16\x03\x01\xFF garbage\r\n\r\n", "400"},
        {"\r\n\r\n", "400"},
        {"GET nowhere HTTP/1.1\r\n\r\n", "400"},
        {"GET /none HTTP/1.1\r\nHost: h/?\r\n\r\n", "400"},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", "400"},
        {"POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", "400"},
        {"POST / HTTP/1.1\r\nContent-Length: 9999999999999\r\n\r\n", "413"},
        {"GET / HTTP/1.1\r\nA: " + std::string(100'000, 'a'), "431"},
        {"GET / HTTP/1.1\r\nContent-Type: a; charset=../x\r\n\r\n", "200"},
        // A body that ends short is no body, and the handler still answers.
        {"POST / HTTP/1.1\r\nContent-Length: 2\r\n\r\na",
         "200 OK\r\nConnection: close\r\n"
         "Content-Length: 1\r\n\r\n0"},
        // A body of undeclared length is never read, nor its trailer however long.
        {"POST /none HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nA: " +
             std::string(65'534, 'a') + "\r\n\r\n",
         "404"},
        {"POST /none HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nA: " +
             std::string(1 << 20, 'a') + "\r\n\r\n",
         "404"},
        // The unread body must not pass for the next request.
        {"POST /none HTTP/1.1\r\nContent-Length: 18\r\n\r\nGET / HTTP/1.1\r\n\r\n", "404"},
    };
    for (const auto& [request, status] : cases) {
        const std::string answer = Exchange(request);
        EXPECT_THAT(answer, StartsWith(Format("HTTP/1.1 {0}", status))) << request.substr(0, 60);
        // The last status line is also the first, so there was exactly one answer and nothing left
        // over was taken for a request.
        EXPECT_EQ(answer.rfind("HTTP/1.1"), 0u);
    }
    // A head that breaks off gets no answer at all.
    EXPECT_EQ(Exchange("GET / HTT"), "");
    // Leaves without reading, so the server may find nobody to answer.
    RawSocket::ConnectTcp(Port).Write(AsBytes("GET /none HTTP/1.1\r\n\r\n"));

    // Completes the body, and the handler answers with its size, 2.
    stalled.Write(AsBytes("b"));
    EXPECT_THAT(Await([&] { return stalled.ReadUntil("\r\n\r\n2"); }), HasSubstr("200 OK"));
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(WebServerTest, HoldsItsLimitOfConnectionsAndClosesThoseWithoutAHead) {
    WebServer full(WebServerLimits{.MaxConnections = 2});
    full.Start({"127.0.0.1:0"});
    const int fullPort = full.GetLocalEndPoints().at(0).Port;
    std::vector<RawSocket> idle;
    idle.push_back(RawSocket::ConnectTcp(fullPort));
    idle.push_back(RawSocket::ConnectTcp(fullPort));
    // Long before their time is up.
    EXPECT_THAT(RawSocket::ConnectTcp(fullPort).Read(1), IsEmpty());
    // The server learns of this only some time later, so the request below is repeated until it is
    // answered.
    idle.pop_back();
    const auto isAnswered = [&] {
        try {
            RawSocket socket = RawSocket::ConnectTcp(fullPort);
            socket.Write(AsBytes("GET /none HTTP/1.1\r\n\r\n"));
            return socket.ReadUntil("\r\n").starts_with("HTTP/1.1 404");
        } catch (const std::system_error&) {
            // Reset while the server had not yet seen the end, and was still full.
            return false;
        }
    };
    EXPECT_NO_THROW(PumpUntil(isAnswered));

    constexpr std::chrono::milliseconds HeadTimeout(200);
    WebServer hasty(WebServerLimits{.HeadTimeout = HeadTimeout});
    hasty.Start({"127.0.0.1:0"});
    const int hastyPort = hasty.GetLocalEndPoints().at(0).Port;
    // Taken before connecting, so that the measured time cannot come out shorter than the
    // server's.
    const auto start = std::chrono::steady_clock::now();
    RawSocket silent = RawSocket::ConnectTcp(hastyPort);
    RawSocket slow = RawSocket::ConnectTcp(hastyPort);
    // A head that has begun but not ended must not hold off the timeout.
    slow.Write(AsBytes("GET / HTTP/1.1\r\n"));
    EXPECT_THAT(silent.Read(1), IsEmpty());
    EXPECT_THAT(slow.Read(1), IsEmpty());
    EXPECT_GE(std::chrono::steady_clock::now() - start, HeadTimeout);
}

TEST_F(WebServerTest, CarriesJsonRpcForCurlAndForTheClient) {
    JsonRpcServer rpc("2.0");
    rpc.RegisterMethodHandler("echo",
                              [](JsonRpcContext& call) { call.SetResultResponse(call.Args); });
    Server.RegisterHttpHandler("/rpc", [&](IHttpContext& context) {
        context.WriteResponseData(rpc.Call(context.GetRequestData()));
    });
    // The JSON option makes curl send a POST.
    EXPECT_EQ(Curl("/rpc", {"--json", R"({"method":"echo","params":"中","id":1})"}),
              "{\n  \"result\": \"中\",\n  \"id\": 1,\n  \"jsonrpc\": \"2.0\"\n}|200");

    std::string result;
    // The client is a temporary and is gone before the answer comes; pumping the looper still
    // delivers the result.
    JsonRpcClient(Format("http://127.0.0.1:{0}/rpc", Port), "2.0")
        .Call(1, "echo", Json::Array({2, 3}), [&](const Json& json) { result = json.ToString(); },
              {});
    PumpUntil([&] { return !result.empty(); });
    EXPECT_EQ(result, "[2,3]");
}

TEST_F(WebServerTest, StartsOnlyOnce) {
    Server.Start({"127.0.0.1:0"});
    // Only the fixture's two lines are there, so the second start did nothing.
    EXPECT_THAT(GetLog(), ElementsAre("Web Server Listening: http://127.0.0.1:0/",
                                      "Web Server Listening: http://localhost:0/"));
    const std::string address = Format("127.0.0.1:{0}", Port);
    WebServer blocked;
    // The first address can be bound, but the second is in use, which fails the start as a whole.
    EXPECT_THROW(blocked.Start({"127.0.0.1:0", address}), IOException);
    Server.Stop();
    // A server that has stopped and one that failed to start are both used up: starting them again
    // neither throws nor listens.
    for (WebServer* spent : {&Server, &blocked}) {
        spent->Start({address});
        EXPECT_THAT(spent->GetLocalEndPoints(), IsEmpty());
    }

    WebServer next;
    next.NamedLocalPaths = {{"b", "/b"}};
    // The two lists disagree about "b". This is refused before the server is used up, so the next
    // start works.
    EXPECT_THROW(next.Start({address}, {{"a", "/a"}, {"b", "/c"}}), ArgumentException);
    next.Start({address, Format("localhost:{0}", Port)}, {{"a", "/a"}});
    next.RegisterHttpHandlerByName("a", Say("a"));
    // Port now belongs to the new server, since the first one has released it.
    EXPECT_EQ(Curl("/a"), "a|200");
}

} // namespace
} // namespace Wallkeep::Network
