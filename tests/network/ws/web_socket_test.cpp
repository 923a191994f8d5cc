/*
 * Tests the WebSocket client and the WebSocket side of the web server, each against a peer that
 * shares none of their code: Python's package, or a raw socket that writes its frames byte by
 * byte. WsClientTest collects what the client reports, TlsTest adds a Python server with a
 * certificate, and WsServerTest adds an echoing WebServer, so that client and server also meet
 * each other. State changes, failures and texts share the inbox Events, and binary messages go to
 * Received. A test must take what it causes, or a later step mistakes it for its own result.
 */
#include <cstdlib>
#include <optional>
#include <thread>

#include "base/format.h"
#include "base/temp_folder.h"
#include "network/http/web_client.h"
#include "network/web_server/web_server.h"
#include "network/ws/ws_net_client.h"
#include "network/ws/ws_net_package.h"
#include "platform/web/web_request.h"
#include "tests/support/base/child_process.h"
#include "tests/support/engine/step_until.h"
#include "tests/support/network/held_timers.h"
#include "tests/support/network/network_test.h"
#include "tests/support/network/raw_socket.h"

namespace Wallkeep::Network {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Peer = std::shared_ptr<IWebSocketConnection>;

/// Debian's, which has the "websockets" package.
constexpr const char* Python = "/usr/bin/python3";
// Here the limit is exclusive: a message of Limit - 1 bytes passes, and one of Limit ends the
// connection.
constexpr std::size_t Limit = 2097152;

/// Prints its port and then each request's path. It echoes every message in fragments, obeys the
/// texts "close" and "garbage", and answers "/page" as plain HTTP. Given a certificate, it speaks
/// TLS.
constexpr const char* PythonServer = R"(
import asyncio, http, ssl, sys, websockets

async def answer(path, headers):
    print(path, flush=True)
    return (http.HTTPStatus.OK, [], b"page") if path == "/page" else None

async def talk(socket):
    try:
        async for message in socket:
            if message == "close":
                await socket.close()
            elif message == "garbage":
                socket.transport.write(b"\xff" * 32)
            else:
                await socket.send([message[:1], message[1:2], message[2:]])
    except websockets.ConnectionClosed:
        pass

async def main():
    tls = None
    if len(sys.argv) > 1:
        tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        tls.load_cert_chain(sys.argv[1], sys.argv[2])
        tls.sni_callback = lambda socket, name, context: print("name", name, flush=True)
    server = await websockets.serve(talk, "127.0.0.1", 0, ssl=tls, max_size=None,
                                    process_request=answer)
    print(server.sockets[0].getsockname()[1], flush=True)
    await asyncio.Future()

asyncio.run(main())
)";

// Sends one text in three fragments and prints the echo in ASCII, so the output does not depend on
// the locale. It then waits for the answer to a ping and sends 256 * 8191 + 255 = 2097151 bytes,
// the largest message that passes.
constexpr const char* PythonClient = R"(
import asyncio, sys, websockets

async def main():
    headers = {"X-Forwarded-For": "192.0.2.1"}
    async with websockets.connect(sys.argv[1], max_size=None, extra_headers=headers) as socket:
        await socket.send(["a", "\u4e2d", "c"])
        print(ascii(await socket.recv()))
        await (await socket.ping())
        largest = bytes(range(256)) * 8191 + bytes(255)
        await socket.send(largest)
        print(await socket.recv() == largest)

asyncio.run(main())
)";

struct WsClientTest : NetworkTest {
    WsClientTest() {
        Client.OnConnected += [this](auto&) { Events.Put("connected"); };
        Client.OnDisconnected += [this](auto&) { Events.Put("disconnected"); };
        Client.OnConnectFail += [this](auto&, const std::exception_ptr& failure) {
            Events.Put(Describe(failure).Message);
        };
        Client.OnReceiveText +=
            [this](auto&, std::string_view text) { Events.Put(std::string(text)); };
        // The span is only a view, so its bytes are copied for the test's thread.
        Client.OnReceiveBinary += [this](auto&, ByteSpan bytes) { Received.Put(CopyBytes(bytes)); };
    }

    void Connect(const std::string& url) {
        Client.Connect(url);
        EXPECT_EQ(Events.Take(), "connected");
    }

    // Each failed attempt is also reported as a disconnection, which has to be taken here too.
    std::string TakeFailure() {
        std::string failure = Events.Take();
        EXPECT_EQ(Events.Take(), "disconnected");
        return failure;
    }

    HeldTimers& Timers = HeldTimers::Install();
    // The inboxes come before the client and so outlive it, as its handlers put into them.
    Inbox<std::string> Events;
    Inbox<Bytes> Received;
    WsNetClient Client{WsNetClient::DefaultReceiveBufferSize};
};

TEST_F(WsClientTest, TalksToAnIndependentServer) {
    ChildProcess server({Python, "-c", PythonServer});
    // The server prints its port once it listens, so reading the line also waits for it.
    const std::string url = "ws://127.0.0.1:" + server.ReadLine() + "/game?x=1";
    // Added after the fixture's handler. It throws on the one text below, which is logged once and
    // ends nothing.
    Client.OnReceiveText += [](auto&, auto) { throw IOException("Ends nothing."); };
    EXPECT_FALSE(Client.Send("early"));
    Connect(url);
    // Ignored while connected; otherwise a failure would turn up in Events.
    Client.Connect("ws://127.0.0.1:1");
    EXPECT_EQ(server.ReadLine(), "/game?x=1");

    const Bytes largest(Limit - 1, 7);
    EXPECT_TRUE(Client.Send("a中c"));
    EXPECT_TRUE(Client.Send(largest));
    // An empty message is a message too, and its echo must arrive.
    EXPECT_TRUE(Client.Send(Bytes()));
    EXPECT_EQ(Events.Take(), "a中c");
    EXPECT_TRUE(Received.Take() == largest);
    EXPECT_THAT(Received.Take(), IsEmpty());
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("Ends nothing.")));
    ClearLog();

    // Three ways to lose the connection: an echo as long as the limit, a close by the server, and
    // bytes that are no frames. The client can connect again after each.
    for (const std::string& last : {std::string(Limit, 'x'), {"close"}, {"garbage"}}) {
        Client.Send(last);
        // Compared outside the macro, so that a failure prints the size and not a text of two
        // mebibytes.
        EXPECT_TRUE(Events.Take() == "disconnected") << last.size();
        EXPECT_FALSE(Client.Send("late"));
        Connect(url);
    }
    Client.Disconnect();
    // The second call must report nothing, as the empty inbox shows.
    Client.Disconnect();
    EXPECT_EQ(Events.Take(), "disconnected");
    EXPECT_TRUE(Events.IsEmpty());
    EXPECT_THAT(GetLog(), IsEmpty());
}

TEST_F(WsClientTest, ReportsWhyItCouldNotConnect) {
    // A URL that cannot be used throws at once and raises no event, or the failure taken below
    // would be the wrong one.
    EXPECT_THROW(Client.Connect("no url"), FormatException);
    EXPECT_THROW(Client.Connect("http://127.0.0.1"), ArgumentException);
    const int closedPort = RawSocket::ListenTcp().GetPort();
    Client.Connect(Format("ws://127.0.0.1:{0}", closedPort));
    EXPECT_THAT(TakeFailure(), StartsWith("Cannot connect"));

    RawSocket listener = RawSocket::ListenTcp();
    // Returns once the whole request has been read, so the test decides what the client sees next.
    // The port must be in the Host header, since it is not the default.
    const auto accept = [&] {
        Client.Connect(Format("ws://127.0.0.1:{0}", listener.GetPort()));
        RawSocket peer = listener.Accept();
        EXPECT_THAT(peer.ReadUntil("\r\n\r\n"),
                    HasSubstr(Format("Host: 127.0.0.1:{0}\r\n", listener.GetPort())));
        return peer;
    };
    // A refusal, something that is not HTTP, and an answer that breaks off. The accepted socket is
    // a temporary, so it closes right after the write.
    for (const char* answer :
         {"HTTP/1.1 403 No\r\nContent-Length: 0\r\n\r\n", "\xFF\xFF", "HTTP/1"}) {
        accept().Write(AsBytes(answer));
        EXPECT_THAT(TakeFailure(), HasSubstr("handshake failed"));
    }

    RawSocket silent = accept();
    EXPECT_EQ(Timers.Tick("WsNetClient.ConnectTimer"), 30'000);
    EXPECT_EQ(TakeFailure(), "The server did not answer.");
    // After the timeout the client closes its socket as well.
    EXPECT_THAT(silent.Read(1), IsEmpty());

    const RawSocket cancelled = accept();
    Client.Disconnect();
    // Leaving during the handshake is no failure, so only the disconnection is reported.
    EXPECT_EQ(Events.Take(), "disconnected");
}

TEST_F(WsClientTest, AnEnvelopeIsAnArrayOfIdAndBytes) {
    const ByteSegment bytes = WsNetPackage::ToBytes(WsNetPackage{7, ByteSegment(Bytes{1, 2})});
    // This is MessagePack: 0x92 opens an array of two, 7 is the id itself, and 0xC4 with 2
    // announces two raw bytes.
    EXPECT_THAT(CopyBytes(bytes), ElementsAre(0x92, 7, 0xC4, 2, 1, 2));
    const WsNetPackage package = WsNetPackage::FromBytes(bytes);
    EXPECT_EQ(package.Id, 7);
    EXPECT_THAT(CopyBytes(package.MessageBytes), ElementsAre(1, 2));
}

/// A TLS server with a new, self-signed certificate for "localhost".
struct TlsTest : WsClientTest {
    // The variable belongs to the whole process and would otherwise reach the tests that follow.
    ~TlsTest() override { unsetenv("SSL_CERT_FILE"); }

    std::vector<std::string> PrepareServer() const {
        const std::string key = Folder.PathOf("key.pem");
        // Reading to the end waits for the tool, so the key exists before the next command uses
        // it.
        ChildProcess({"openssl", "genpkey", "-quiet", "-algorithm", "EC", "-pkeyopt",
                      "ec_paramgen_curve:P-256", "-out", key})
            .ReadToEnd();
        // The certificate names localhost and no IP address, on which the mismatch below depends.
        ChildProcess({"openssl", "req", "-x509", "-key", key, "-subj", "/CN=localhost", "-addext",
                      "subjectAltName=DNS:localhost", "-out", Certificate})
            .ReadToEnd();
        return {Python, "-c", PythonServer, Certificate, key};
    }

    // PrepareServer runs while Server is being initialised and uses the two members before it, so
    // this order must stay.
    TempFolder Folder;
    const std::string Certificate = Folder.PathOf("certificate.pem");
    ChildProcess Server{PrepareServer()};
    const std::string Port = Server.ReadLine();
};

TEST_F(TlsTest, ATrustedCertificateHoldsForItsOwnHostOnly) {
    // OpenSSL takes its trusted certificates from this file, so it must be set before the client
    // connects.
    setenv("SSL_CERT_FILE", Certificate.c_str(), true);
    Connect("wss://localhost:" + Port);
    EXPECT_EQ(Server.ReadLine(), "name localhost");
    // A TLS record holds at most 16 KiB, so the message spans several of them.
    const Bytes large(100'000, 7);
    Client.Send(large);
    EXPECT_TRUE(Received.Take() == large);
    Client.Send("close");
    EXPECT_EQ(Events.Take(), "disconnected");

    // The certificate is still trusted, but it does not cover this address.
    Client.Connect("wss://127.0.0.1:" + Port);
    EXPECT_THAT(TakeFailure(), HasSubstr("mismatch"));
}

TEST_F(TlsTest, EveryClientRefusesAnUnknownCertificate) {
    const std::string page = "https://localhost:" + Port + "/page";
    // Shows first that the server works and its certificate is sound, so that the refusals below
    // can come only from the missing trust.
    ASSERT_EQ(
        ChildProcess({"curl", "-qs", "--noproxy", "*", "--cacert", Certificate, page}).ReadToEnd(),
        "page");

    Client.Connect("wss://localhost:" + Port);
    EXPECT_THAT(TakeFailure(), HasSubstr("self-signed"));

    // Stays empty until the callback has run, which tells a failure from no answer yet.
    std::optional<bool> succeeded;
    WebClient::Get({.Url = page}, [&](bool success, const std::string&) { succeeded = success; });
    PumpUntil([&] { return succeeded.has_value(); });
    EXPECT_EQ(succeeded, false);
    EXPECT_THAT(GetErrors(), testing::Contains(HasSubstr("certificate")));

    const Engine::WebRequest request({.Url = page});
    StepUntil([&] { return request.IsDone(); });
    EXPECT_EQ(request.GetResult(), Engine::WebResult::ConnectionError);
    EXPECT_THAT(request.GetError(), HasSubstr("certificate"));
}

/// A server that echoes, and fails on the text "throw".
struct WsServerTest : WsClientTest {
    WsServerTest() {
        // The peer goes into Added only after its handlers are in place, so a test that takes it
        // finds it ready to echo.
        Server.OnAddWebSocketConnection += [this](auto&, const Peer& peer) {
            peer->OnReceiveBinary += [](auto& self, ByteSpan bytes) { self.Send(bytes); };
            peer->OnReceiveText += [](auto& self, std::string_view text) {
                text == "throw" ? throw IOException("Broken.") : self.Send(text);
            };
            peer->OnDisconnected += [this](auto&) { Endings.Put("disconnected"); };
            Added.Put(peer);
        };
        Server.OnRemoveWebSocketConnection += [this](auto&, auto&) { Endings.Put("removed"); };
        Server.Start({"127.0.0.1:0"});
        Port = Server.GetLocalEndPoints().at(0).Port;
        // Drops the lines of the start, so that a test can demand an empty log.
        ClearLog();
    }

    std::string GetUrl() const { return Format("ws://127.0.0.1:{0}/any", Port); }

    /// Without a key, the request has no Sec-WebSocket-Key header.
    RawSocket Upgrade(std::string_view version = "13", const char* status = "HTTP/1.1 101",
                      std::optional<std::string_view> key = "AAAAAAAAAAAAAAAAAAAAAA==") {
        RawSocket socket = RawSocket::ConnectTcp(Port);
        socket.Write(
            AsBytes(Format("GET / HTTP/1.1\r\nHost: h\r\nConnection: keep-alive, Upgrade\r\n"
                           "Upgrade: WebSocket\r\nSec-WebSocket-Version: {0}\r\n{1}\r\n",
                           version, key ? Format("Sec-WebSocket-Key: {0}\r\n", *key) : "")));
        // Reads the head of the answer to its end, so the next read begins with the first frame.
        EXPECT_THAT(socket.ReadUntil("\r\n\r\n"), StartsWith(status));
        return socket;
    }

    /// More than the buffers of a connection hold.
    static void Flood(auto& sender) {
        // Eight messages make nearly 16 MiB. Every Send must accept its message although nobody
        // reads.
        for (int i = 0; i < 8; ++i) {
            EXPECT_TRUE(sender.Send(Bytes(Limit - 1)));
        }
    }

    // A connection reports its own end before the server reports the removal, and each of them
    // once.
    void ExpectEnding() { EXPECT_THAT(Endings.Take(2), ElementsAre("disconnected", "removed")); }

    // The inboxes come before the server and so outlive it, as its handlers put into them.
    Inbox<Peer> Added;
    Inbox<std::string> Endings;
    WebServer Server;
    int Port = 0;
};

TEST_F(WsServerTest, TalksToAnIndependentClient) {
    EXPECT_EQ(ChildProcess({Python, "-c", PythonClient, GetUrl()}).ReadToEnd(),
              "'a\\u4e2dc'\nTrue\n");
    // Waits for the ending, since the refused Send below depends on it.
    ExpectEnding();
    const Peer peer = Added.Take();
    // Comes from the X-Forwarded-For header that the Python client sends.
    EXPECT_EQ(peer->GetRemoteRealIp(), "192.0.2.1");
    EXPECT_EQ(peer->GetLocalEndPoint(), Server.GetLocalEndPoints().at(0));
    EXPECT_FALSE(peer->Send("late"));
    EXPECT_FALSE(peer->IsConnected());
}

TEST_F(WsServerTest, HostileInputCostsOnlyItsConnection) {
    Connect(GetUrl());
    // Each of these must end its connection. 0x81 opens a whole text frame and 0x82 a binary one.
    // The next byte holds the length, with its high bit set when a mask follows: 0x85 means five
    // masked bytes, and 0xFF a length in the next eight bytes. The last frame makes the fixture's
    // handler throw.
    const Bytes lastFrames[] = {
        Bytes(32, 0xFF),
        {0x81, 1, 'a'},                                      // Not masked.
        {0x81, 0x81, 0, 0, 0, 0, 0xFF},                      // Not UTF-8.
        {0x82, 0xFF, 0, 0, 0, 0, 0, 0x20, 0, 0, 0, 0, 0, 0}, // As long as the limit.
        {0x82, 0xFF, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // Longer than any memory.
        {0x81, 0x85, 0, 0, 0, 0, 't', 'h', 'r', 'o', 'w'},
    };
    for (const Bytes& frame : lastFrames) {
        RawSocket socket = Upgrade();
        socket.Write(frame);
        ExpectEnding();
    }
    // Announces five bytes, sends one, and closes.
    Upgrade().Write(Bytes{0x82, 0x85, 0, 0, 0, 0, 1});
    ExpectEnding();
    // Neither bad frames nor the handler that threw leave anything in the log, unlike the failed
    // handshakes below.
    EXPECT_THAT(GetLog(), IsEmpty());

    Upgrade("7", "HTTP/1.1 426").Read(1024);
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("handshake failed")));
    ClearLog();
    // A key is the Base64 of 16 bytes; any other is refused as a missing one is.
    const struct {
        // Four characters carry three bytes, so the key of 20 characters gives 15 bytes and the
        // unpadded one of 24 gives 18. The last has the right length but a character outside the
        // alphabet.
        std::optional<std::string_view> Key;
        const char* Reason;
    } badKeys[] = {
        {std::nullopt, "Sec-WebSocket-Key field is missing"},
        {"", "Sec-WebSocket-Key field is invalid"},
        {"AAAAAAAAAAAAAAAAAAAA", "Sec-WebSocket-Key field is invalid"},
        {"AAAAAAAAAAAAAAAAAAAAAAAA", "Sec-WebSocket-Key field is invalid"},
        {"AAAAAAAAAAAAAAAAAAAAA!==", "Sec-WebSocket-Key field is invalid"},
    };
    for (const auto& [key, reason] : badKeys) {
        SCOPED_TRACE(key.value_or("no key"));
        EXPECT_THAT(AsText(Upgrade("13", "HTTP/1.1 400", key).Read(1024)), HasSubstr(reason));
        EXPECT_THAT(GetErrors(),
                    ElementsAre(testing::AllOf(HasSubstr("handshake failed"), HasSubstr(reason))));
        ClearLog();
    }
    // This client has been connected since before the first bad frame.
    Client.Send("still here");
    EXPECT_EQ(Events.Take(), "still here");
    EXPECT_TRUE(Endings.IsEmpty());
}

TEST_F(WsServerTest, DropsAConnectionWhoseAnnouncementFails) {
    // Runs after the fixture's handler, so the connection is already being watched and its ending
    // is reported.
    Server.OnAddWebSocketConnection += [](auto&, auto&) { throw IOException("Broken."); };
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(Upgrade().Read(1), IsEmpty());
        ExpectEnding();
    }
    EXPECT_EQ(GetErrors().size(), 2u);
}

TEST_F(WsServerTest, SendsWhatIsQueuedAndThenClosesWithoutAHandshake) {
    // A text frame and a binary one, unmasked as a server sends them. No close frame may follow.
    const Bytes expected{0x81, 1, 'a', 0x82, 2, 1, 2};
    // The open parameter list lets it be called directly and also serve as a handler, which gets
    // the bytes as well.
    const auto sendAndLeave = [](IWebSocketConnection& peer, auto...) {
        peer.Send("a");
        peer.Send(Bytes{1, 2});
        peer.Disconnect();
        EXPECT_FALSE(peer.Send("late"));
    };
    RawSocket fromOutside = Upgrade();
    sendAndLeave(*Added.Take());
    // Asks for more than is expected, so it reads up to the end of the stream and would show any
    // extra frame.
    EXPECT_EQ(fromOutside.Read(64), expected);

    RawSocket fromItsHandler = Upgrade();
    Added.Take()->OnReceiveBinary += sendAndLeave;
    fromItsHandler.Write(Bytes{0x82, 0x80, 0, 0, 0, 0});
    // The fixture's handler comes first and echoes the empty message; only then does the second
    // one send and leave.
    EXPECT_THAT(fromItsHandler.Read(2), ElementsAre(0x82, 0));
    EXPECT_EQ(fromItsHandler.Read(64), expected);

    RawSocket closing = Upgrade();
    // 0x88 is a close frame. The server answers it by closing the stream, without a frame of its
    // own.
    closing.Write(Bytes{0x88, 0x80, 0, 0, 0, 0});
    EXPECT_THAT(closing.Read(1), IsEmpty());
}

TEST_F(WsServerTest, TheClientSendsWhatIsQueuedBeforeItLeaves) {
    Connect(GetUrl());
    const Peer peer = Added.Take();
    // Replaces the echo, which would put the texts into the client's Events.
    peer->OnReceiveText.Clear();
    // Texts and endings go into one inbox, so their order proves that all the texts came before
    // the end.
    peer->OnReceiveText += [this](auto&, std::string_view text) { Endings.Put(std::string(text)); };
    std::vector<std::string> sent;
    for (int i = 0; i < 100; ++i) {
        Client.Send(sent.emplace_back(std::to_string(i)));
    }
    Client.Disconnect();
    EXPECT_EQ(Endings.Take(sent.size()), sent);
    ExpectEnding();
}

TEST_F(WsServerTest, StopsAlthoughItsPeersDoNotRead) {
    const RawSocket sockets[] = {Upgrade(), Upgrade(), Upgrade()};
    // None of the three sockets reads, so much of this is still queued when the server stops.
    for (const Peer& peer : Added.Take(3)) {
        Flood(*peer);
    }
    Server.Stop();
    // The connections drain side by side, so their endings may interleave.
    const std::vector<std::string> endings = Endings.Take(2 * std::size(sockets));
    EXPECT_THAT(endings, testing::Contains("disconnected").Times(3));
    EXPECT_THAT(endings, testing::Contains("removed").Times(3));
    // Six events in all, so no connection has ended twice.
    EXPECT_TRUE(Endings.IsEmpty());
}

TEST_F(WsServerTest, TheClientLeavesAServerThatDoesNotRead) {
    Connect(GetUrl());
    const auto release = std::make_shared<Inbox<bool>>();
    // While this handler blocks, the server takes nothing more from the connection, and the flood
    // backs up in the client.
    Added.Take()->OnReceiveText += [release](auto&, auto) { release->Take(); };
    Client.Send("block");
    Flood(Client);
    Client.Disconnect();
    EXPECT_EQ(Events.Take(), "disconnected");
    // Only now can the server's side go on and end too.
    release->Put(true);
    ExpectEnding();
}

TEST_F(WsServerTest, EndsEachConnectionOnceWhoeverRacesToIt) {
    for (int round = 0; round < 200; ++round) {
        Connect(GetUrl());
        const Peer peer = Added.Take();
        {
            // The inner scope joins this thread before the endings are checked. The sends may fail
            // or not, depending on who wins.
            const std::jthread sender([&] {
                for (int i = 0; i < 20; ++i) {
                    peer->Send(Bytes{1});
                    Client.Send(Bytes{2});
                }
                peer->Disconnect();
            });
            // In even rounds both calls come from the server's side, and in odd rounds the two
            // sides race.
            round % 2 == 0 ? peer->Disconnect() : Client.Disconnect();
        }
        ExpectEnding();
        // Stops at the first wrong event, as later rounds would only take what this one left.
        ASSERT_EQ(Events.Take(), "disconnected");
    }
    Server.Stop();
    // Stopping must not report any of the 200 finished connections again.
    EXPECT_TRUE(Endings.IsEmpty());
    EXPECT_THAT(GetLog(), IsEmpty());
}

} // namespace
} // namespace Wallkeep::Network
