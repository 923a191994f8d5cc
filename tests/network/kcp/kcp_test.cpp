/*
 * Runs the KCP client and server over loopback UDP, with the test as the other end and in control
 * of the time. ScriptedPeer exchanges whole messages through a KCP session of its own, while
 * RawPeer writes and reads single segments, so that sequences, timestamps and byte counts can be
 * chosen and measured. Messages are command frames built by Frame. A test usually moves the clock
 * or ticks a timer, waits until the tested side has handled it (TickHeartbeatAfter for the client,
 * Settle for the server), and then compares frames, events and log lines.
 */
#include <functional>

#include "common/crypto/crc32.h"
#include "network/kcp/kcp_controller.h"
#include "network/kcp/kcp_event_queue.h"
#include "network/kcp/kcp_net_client.h"
#include "network/kcp/kcp_net_protocol.h"
#include "network/kcp/kcp_net_server.h"
#include "network/sockets/udp_socket.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/network/held_timers.h"
#include "tests/support/network/network_test.h"
#include "tests/support/network/raw_socket.h"

namespace Wallkeep::Network {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string CrcError = "Kcp command crc32 checksum is an error!";
const std::string BadFrameError = "Kcp receive an invalid command id: 0!";

// The layout is the id (1 byte), the body length (4, little-endian), the body, and the CRC-32 of
// everything before it (4), so a frame without a body has 9 bytes. A claimedLength replaces the
// length field alone. The checksum is computed after that, so it still matches and the frame is
// wrong in its length only.
Bytes Frame(int id, const Bytes& body = {}, std::optional<int> claimedLength = std::nullopt) {
    MemoryStream frame;
    frame.WriteLittleEndian<std::uint8_t>(id);
    frame.WriteLittleEndian<std::int32_t>(claimedLength.value_or(body.size()));
    frame.Write(body);
    frame.WriteLittleEndian(Crc32::Compute(frame.GetBytes()));
    return CopyBytes(frame.GetBytes());
}

const Bytes ConnectFrame = Frame(241);
const Bytes ConnectAck = Frame(242);
const Bytes Heartbeat = Frame(244);
const Bytes DisconnectFrame = Frame(245);

Bytes Transfer(const Bytes& body) {
    return Frame(243, body);
}

// Errors holds the exact log lines, in the order in which the receiver writes them.
struct BadFrame {
    Bytes Frame;
    std::vector<std::string> Errors;
};

std::vector<BadFrame> GetBadFrames() {
    Bytes flipped = Heartbeat;
    flipped.back() ^= 1;
    // The empty message and the 8 bytes fall short of the 9-byte minimum and are reported as id 0,
    // although the 8 bytes start with 243. The flipped bit lies in the checksum, which puts
    // CrcError first. The next three have a matching checksum but a wrong length: 2 for a body of
    // 1, INT32_MAX, which overflows an int as soon as the 9 bytes are added, and -1. The last is
    // well formed and is reported under its own id.
    return {{{}, {BadFrameError}},
            {Bytes(8, 243), {BadFrameError}},
            {flipped, {CrcError, BadFrameError}},
            {Frame(243, {1}, 2), {BadFrameError}},
            {Frame(243, {}, INT32_MAX), {BadFrameError}},
            {Frame(243, {}, -1), {BadFrameError}},
            {Frame(246), {"Kcp receive an invalid command id: 246!"}}};
}

/// The other end of a conversation, driven by the test one message at a time.
class ScriptedPeer {
public:
    /// Without a port it answers whoever writes to it.
    explicit ScriptedPeer(int remotePort = 0) : _remote{IPAddress::Parse(Loopback), remotePort} {
        // Port 0 lets the system pick a free port, which GetPort then tells.
        _socket.Bind(Loopback, 0);
        _socket.SetReceiveTimeout(std::chrono::milliseconds(Patience).count());
    }

    int GetPort() const { return _socket.GetLocalEndPoint()->Port; }

    void SendDatagram(ByteSpan datagram) { _socket.Send(datagram, _remote); }

    void Send(const Bytes& message) {
        ASSERT_TRUE(_session.Send(message));
        // Send queues the message, and the flush passes it to SendDatagram. Flush and Input are
        // given the time 0 throughout, so no time passes for this session.
        _session.Flush(0);
    }

    Bytes Receive() {
        // A message may be spread over several datagrams, so this reads on until the session can
        // give a whole one. The buffer of 1400 bytes has room for a datagram of the 1350 that the
        // Mtu allows.
        while (!_session.PeekSize()) {
            Bytes datagram(1400);
            const auto result = _socket.Receive(datagram);
            // The last sender becomes the target of the next Send. A peer made without a port must
            // therefore receive before it sends.
            _remote = result.RemoteEndPoint;
            _session.Input(ByteSpan(datagram).first(result.Size), 0);
        }
        Bytes message(*_session.PeekSize());
        _session.Receive(message);
        return message;
    }

private:
    UdpServer _socket{std::make_shared<IoLoop>()};
    IPEndPoint _remote;
    // Its output callback uses _socket and _remote, which are declared before it and so exist
    // first.
    Kcp::Session _session{{.Mtu = 1350}, Bind<&ScriptedPeer::SendDatagram>(this)};
};

struct KcpTest : NetworkTest {
    // Members of the base are built before those of the derived fixtures, so the client or server
    // already finds the manual clock and the held timers when it is created.
    ManualClock& Clock = ManualClock::Install();
    HeldTimers& Timers = HeldTimers::Install();
};

struct KcpClientTest : KcpTest {
    void Connect(ScriptedPeer& server) {
        Client->Connect(Loopback, server.GetPort());
        EXPECT_EQ(server.Receive(), ConnectFrame);
        // Data that precedes the ConnectAck must not be passed on. SpeaksExactCommandFrames relies
        // on this when the first message it takes is {5} and not {0xEE}.
        server.Send(Transfer({0xEE}));
        server.Send(ConnectAck);
        EXPECT_EQ(Client.Events.Take(), "connected");
    }

    /// Returns once the client has handled the tick.
    void TickHeartbeatAfter(int milliseconds, ScriptedPeer& server,
                            const std::vector<Bytes>& sent) {
        Clock.AdvanceMilliseconds(milliseconds);
        EXPECT_EQ(Timers.Tick("KcpNetClient.HeartbeatTimer"), 1000);
        std::vector<Bytes> frames;
        for (int round = 0; round < 2; ++round) {
            // What the tick sends may queue behind the first marker, but not behind the second.
            Client->Send(Bytes{0});
            // Collects what comes ahead of the marker. The marker itself ends the loop and is not
            // recorded, so an empty list means that the tick sent nothing.
            for (Bytes frame; (frame = server.Receive()) != Transfer({0});) {
                frames.push_back(frame);
            }
        }
        EXPECT_EQ(frames, sent);
    }

    WatchedClient Client{std::make_unique<KcpNetClient>()};
};

TEST_F(KcpClientTest, SpeaksExactCommandFrames) {
    ScriptedPeer server;
    Connect(server);
    Client->Send(Bytes{0xAA, 0xBB});
    // Spelled out byte by byte, as Frame could not reveal a mistake that it shares with the
    // client: id 243, length 2, the body, and the checksum with its lowest byte first.
    EXPECT_THAT(server.Receive(), ElementsAre(243, 2, 0, 0, 0, 0xAA, 0xBB, 0x16, 0x0C, 0x43, 0xEF));

    // A byte beyond the declared length is tolerated, because the length and not the end of the
    // message locates the checksum.
    Bytes padded = Transfer({5});
    padded.push_back(0xFF);
    // A second ConnectAck, a ConnectFrame sent to a client and an empty transfer must cause
    // neither an event nor a message. The padded frame goes last, so its arrival shows that the
    // others have been handled.
    for (const Bytes& frame : {ConnectAck, ConnectFrame, Transfer({}), padded}) {
        server.Send(frame);
    }
    EXPECT_EQ(Client.Received.Take(), Bytes{5});
    EXPECT_TRUE(Client.Events.IsEmpty());

    Client->Disconnect();
    EXPECT_EQ(server.Receive(), DisconnectFrame);
}

TEST_F(KcpClientTest, RefusesWhatNeedsMoreThan255Fragments) {
    ScriptedPeer server;
    Connect(server);
    // Each fragment carries 1350 - 24 = 1326 bytes after the KCP header, and the command frame
    // takes 9. 255 * 1326 - 9 = 338121 bytes fill 255 fragments exactly, and one more byte would
    // need a 256th.
    constexpr std::size_t Largest = 255 * (1350 - 24) - 9;
    EXPECT_FALSE(Client->Send(Bytes(Largest + 1)));
    EXPECT_TRUE(Client->Send(Bytes(Largest)));
}

TEST_F(KcpClientTest, DisconnectsOnABadFrame) {
    for (const BadFrame& bad : GetBadFrames()) {
        // A bad frame ends the connection, so each case needs a new peer and a new connect.
        ScriptedPeer server;
        Connect(server);
        ClearLog();
        // This bypasses the session and is no valid segment. It must be dropped without a log
        // line, since the errors compared below are those of the bad frame alone.
        server.SendDatagram(Bytes(30, 0xFF));
        server.Send(bad.Frame);
        EXPECT_EQ(Client.Events.Take(), "disconnected");
        EXPECT_EQ(GetErrors(), bad.Errors);
    }
}

TEST_F(KcpClientTest, TimesOutWhileTheServerIsSilent) {
    // The socket stays open without answering, so nothing but the timer can end the attempt.
    const RawSocket silent = RawSocket::BindUdp();
    Client->Connect(Loopback, silent.GetPort());
    // A connect during another is refused with a log line and leaves the first attempt running.
    Client->Connect("elsewhere", 1);
    EXPECT_EQ(Timers.Tick("KcpNetClient.ConnectTimer"), 3000);
    EXPECT_THAT(Client.Events.Take(2), ElementsAre("failed", "disconnected"));
    EXPECT_THAT(GetErrors(), ElementsAre("--- KcpNetClient.OnConnectFail() - 2"));
    EXPECT_THAT(GetLog(), testing::Contains("--- KcpNetClient.Connect(): _state = Connecting, "
                                            "host= elsewhere, port=1"));
}

TEST_F(KcpClientTest, DisconnectsWithoutAFailureWhenThePortIsClosed) {
    // The temporary socket is gone at the end of this statement, so nothing listens on the port
    // any more. No timer is ticked here: the client has to notice by itself.
    const int closedPort = RawSocket::BindUdp().GetPort();
    Client->Connect(Loopback, closedPort);
    EXPECT_EQ(Client.Events.Take(), "disconnected");
}

TEST_F(KcpClientTest, SendsHeartbeatsAndGivesUpOnASilentServer) {
    ScriptedPeer server;
    Connect(server);
    TickHeartbeatAfter(0, server, {Heartbeat});
    // Exactly 3000 ms after the last heartbeat is still too early, and 3001 ms is late enough.
    TickHeartbeatAfter(3000, server, {});
    TickHeartbeatAfter(1, server, {Heartbeat});

    // Any received data restarts the silence limit, here 3001 ms after the connect. Taking the
    // message makes sure that the client has seen it before the clock moves on.
    server.Send(Transfer({1}));
    Client.Received.Take();
    TickHeartbeatAfter(0, server, {});
    // Silence of exactly 10000 ms is still allowed. The next millisecond exceeds the limit, and
    // the tick below ends the connection.
    TickHeartbeatAfter(10'000, server, {Heartbeat});
    EXPECT_THAT(GetWarnings(), IsEmpty());

    Clock.AdvanceMilliseconds(1);
    // TickHeartbeatAfter cannot be used here, as a disconnected client would never send its
    // markers.
    Timers.Tick("KcpNetClient.HeartbeatTimer");
    EXPECT_EQ(Client.Events.Take(), "disconnected");
    EXPECT_THAT(GetWarnings(), ElementsAre("kcp connection heartbeat timeout"));
}

struct RawSegment {
    Kcp::SegmentHeader Header;
    Bytes Data;
};

/// A source of segments written by hand, which answers nothing that it is not told to.
class RawPeer {
public:
    explicit RawPeer(int port) { _socket.Connect(port); }

    // The window and the length are filled in here, so callers set neither. They name a command
    // for acknowledgements and leave the default for data.
    void Write(Kcp::SegmentHeader header, const Bytes& data = {}) {
        header.Window = 128;
        header.Length = static_cast<std::uint32_t>(data.size());
        Bytes datagram;
        header.AppendTo(datagram);
        datagram.insert(datagram.end(), data.begin(), data.end());
        _socket.Write(datagram);
        Written += datagram.size();
    }

    /// Waits for the next datagram.
    std::vector<RawSegment> Read() { return Note({_socket.Read(65'536)}); }
    /// What has come, without waiting.
    std::vector<RawSegment> Take() { return Note(_socket.TakeDatagrams()); }

    // In bytes.
    std::size_t Written = 0;
    // Both counts include the KCP headers. Read and Take add to Drawn through Note, so a datagram
    // counts once whichever of them fetches it.
    std::size_t Drawn = 0;

private:
    std::vector<RawSegment> Note(const std::vector<Bytes>& datagrams) {
        std::vector<RawSegment> segments;
        for (const Bytes& datagram : datagrams) {
            Drawn += datagram.size();
            // One datagram may hold several segments back to back. An acknowledgement takes 24
            // bytes and a pushed ConnectAck 24 + 9 = 33, so 57 bytes give two segments.
            for (ByteSpan rest = datagram; rest.size() >= Kcp::SegmentHeader::Size;) {
                const auto header =
                    Kcp::SegmentHeader::Read(rest.first<Kcp::SegmentHeader::Size>());
                rest = rest.subspan(Kcp::SegmentHeader::Size);
                segments.push_back({header, CopyBytes(rest.first(header.Length))});
                rest = rest.subspan(header.Length);
            }
        }
        return segments;
    }

    RawSocket _socket = RawSocket::BindUdp();
};

// Compares the data of single segments, so the frame must be small enough not to be fragmented.
std::size_t CountPushes(const std::vector<RawSegment>& segments, const Bytes& frame) {
    return std::ranges::count_if(segments, [&](const RawSegment& segment) {
        return segment.Header.Command == Kcp::SegmentCommand::Push && segment.Data == frame;
    });
}

struct KcpServerTest : KcpTest {
    void Connect() {
        // As with the client, data ahead of the ConnectFrame must not be passed on: the first
        // message that KeepsAConnectionThatSendsBadFrames takes is {1}.
        Peer.Send(Transfer({0xEE}));
        Peer.Send(ConnectFrame);
        EXPECT_EQ(Peer.Receive(), ConnectAck);
        Server.Added.Take();
    }

    /// Returns once the connections have been updated at the clock's time.
    static void Settle() {
        // The second drain follows an update round that followed the first.
        KcpEventQueueManager::Instance().Drain();
        KcpEventQueueManager::Instance().Drain();
    }

    /// Lets the clock run, which sends the acknowledgements, until that of the segment has come.
    /// Returns all that came meanwhile.
    std::vector<RawSegment> AwaitAcknowledgement(RawPeer& peer, std::uint32_t sequence) {
        std::vector<RawSegment> segments;
        // Every round moves the clock, and the number of rounds depends on when the datagrams
        // arrive. Callers cannot count on an exact time afterwards.
        PumpUntil([&] {
            Clock.AdvanceMilliseconds(KcpController::Internal_Interval);
            Settle();
            std::ranges::move(peer.Take(), std::back_inserter(segments));
            return std::ranges::any_of(segments, [&](const RawSegment& segment) {
                return segment.Header.Command == Kcp::SegmentCommand::Acknowledge &&
                       segment.Header.Sequence == sequence;
            });
        });
        return segments;
    }

    /// Lets the clock run until a push of the frame has come. Returns all that came meanwhile.
    std::vector<RawSegment> AwaitPushes(RawPeer& peer, const Bytes& frame) {
        std::vector<RawSegment> segments;
        PumpUntil([&] {
            Clock.AdvanceMilliseconds(KcpController::Internal_Interval);
            Settle();
            std::ranges::move(peer.Take(), std::back_inserter(segments));
            return CountPushes(segments, frame) > 0;
        });
        return segments;
    }

    /// Acknowledges the last ConnectAck among the answers, as a client does, and expects a message
    /// larger than three times what the peer sent.
    void ExpectFreeSpeechOnceAnswered(RawPeer& peer, const std::vector<RawSegment>& answers) {
        // Searched from the back, because a repeated ConnectAck keeps its sequence but carries the
        // time of its own sending.
        const auto connectAck =
            std::ranges::find_if(answers.rbegin(), answers.rend(), [](const RawSegment& answer) {
                return answer.Header.Command == Kcp::SegmentCommand::Push &&
                       answer.Data == ConnectAck;
            });
        ASSERT_NE(connectAck, answers.rend());
        // Timestamp and sequence are copied from the answer, which only a peer that has read it
        // can do. Una = 1 says that everything before sequence 1 has arrived.
        peer.Write({.Command = Kcp::SegmentCommand::Acknowledge,
                    .Timestamp = connectAck->Header.Timestamp,
                    .Sequence = connectAck->Header.Sequence,
                    .Una = 1});
        // Its acknowledgement shows that the server has read what came before.
        peer.Write({.Sequence = 1, .Una = 1}, Heartbeat);
        AwaitAcknowledgement(peer, 1);
        // The body alone equals three times what was written, so its frame and header push it over
        // the limit. After one ConnectFrame, Written is 33 + 24 + 33 = 90 and the body 270 bytes,
        // which still fits in one segment.
        const Bytes large(3 * peer.Written, 0x42);
        Server.Added.Take()->Send(large);
        while (CountPushes(peer.Read(), Transfer(large)) == 0) {
        }
        EXPECT_TRUE(Server.Events.IsEmpty());
    }

    WatchedServer Server{std::make_unique<KcpNetServer>()};
    // Needs the port of Server, which must therefore be declared first.
    ScriptedPeer Peer{Server.Port};
};

TEST_F(KcpServerTest, KeepsAConnectionThatSendsBadFrames) {
    Connect();
    for (const BadFrame& bad : GetBadFrames()) {
        ClearLog();
        Peer.Send(bad.Frame);
        // Asking again on a live connection must neither add a second one nor bring another
        // ConnectAck, as the next frame that Peer receives is the DisconnectFrame.
        Peer.Send(ConnectFrame);
        Peer.Send(Transfer({1}));
        // The transfer was sent last, so its arrival shows that the bad frame has been handled and
        // its errors are logged.
        EXPECT_EQ(Server.Received.Take(), Bytes{1});
        EXPECT_EQ(GetErrors(), bad.Errors);
    }
    EXPECT_TRUE(Server.Added.IsEmpty());
    Server->Stop();
    EXPECT_EQ(Peer.Receive(), DisconnectFrame);
}

TEST_F(KcpServerTest, ForgetsAPeerThatNeverAsksToConnect) {
    // Even a datagram that is no KCP segment makes the server start a connect timer for its
    // sender. When that runs out, the entry is removed without having been added or reported as
    // disconnected.
    Peer.SendDatagram(Bytes(2000, 0x51));
    EXPECT_EQ(Timers.Tick("KcpNetConnection.ConnectTimer"), 5000);
    EXPECT_EQ(Server.Events.Take(), "removed");
    EXPECT_TRUE(Server.Added.IsEmpty());
    // The same address can connect normally once it has been forgotten.
    Connect();
}

TEST_F(KcpServerTest, HoldsFewSegmentsOfAPeerThatHasNotAnswered) {
    RawPeer source(Server.Port);
    // The first is missing, so that none of the others can be read.
    for (std::uint32_t sequence = 1; sequence <= 64; ++sequence) {
        source.Write({.Sequence = sequence}, Heartbeat);
    }
    // Its acknowledgement comes after those of all that the server kept.
    source.Write({.Sequence = 0}, Heartbeat);
    std::vector<std::uint32_t> acknowledged;
    for (const RawSegment& segment : AwaitAcknowledgement(source, 0)) {
        if (segment.Header.Command == Kcp::SegmentCommand::Acknowledge) {
            acknowledged.push_back(segment.Header.Sequence);
        }
    }
    // Of the 64 early segments the server keeps three and does not acknowledge the rest. Sequence
    // 0 fills the gap and is acknowledged last.
    EXPECT_THAT(acknowledged, ElementsAre(1, 2, 3, 0));

    EXPECT_EQ(Timers.Tick("KcpNetConnection.ConnectTimer"), 5000);
    EXPECT_EQ(Server.Events.Take(), "removed");
    EXPECT_TRUE(Server.Added.IsEmpty());
}

TEST_F(KcpServerTest, SendsAnAddressThatNeverAnswersAtMostThriceWhatCameFromIt) {
    // Whoever writes in another's name sees none of the answers, and can only guess at them.
    using Guess = std::function<std::vector<RawSegment>(RawPeer&)>;
    const std::vector<std::pair<std::string, Guess>> guesses = {
        {"silent", [](RawPeer&) { return std::vector<RawSegment>(); }},
        {"guessing",
         [this](RawPeer& source) {
             // The time that the server's clock shows, and the sequence that it starts at.
             source.Write({.Command = Kcp::SegmentCommand::Acknowledge,
                           .Timestamp = GetKcpTime(),
                           .Sequence = 0});
             // If the guess were believed, the heartbeats below would no longer be held to the
             // limit.
             source.Write({.Sequence = 1, .Una = 1}, Heartbeat);
             // The heartbeat has come before the clock moves on.
             return AwaitAcknowledgement(source, 1);
         }},
    };
    for (const auto& [name, guess] : guesses) {
        SCOPED_TRACE(name);
        // A new socket has a port of its own, so the server sees a new address in each case.
        RawPeer source(Server.Port);
        source.Write({}, ConnectFrame);
        Server.Added.Take();
        // The ConnectAck has left when the guesses come.
        Settle();
        std::vector<RawSegment> answers = guess(source);
        // The heartbeats go unanswered too, and end the connection after 10 s.
        for (int second = 1; second <= 11 && Server.Events.IsEmpty(); ++second) {
            // Silence has to exceed 10000 ms, so in steps of one second the eleventh is the one
            // that ends the connection.
            Clock.AdvanceMilliseconds(1000);
            Timers.Tick("KcpNetConnection.HeartbeatTimer");
            Settle();
        }
        EXPECT_THAT(Server.Events.Take(2), ElementsAre("removed", "disconnected"));
        Settle();
        std::ranges::move(source.Take(), std::back_inserter(answers));
        EXPECT_GE(CountPushes(answers, ConnectAck), 1u);
        // The silent source wrote 24 + 9 = 33 bytes and may get at most 99. The guessing one wrote
        // 33 + 24 + 33 = 90 and may get 270.
        EXPECT_LE(source.Drawn, 3 * source.Written);
    }
}

TEST_F(KcpServerTest, AnswersAConnectSentAgainAndSpeaksFreelyOnceAnswered) {
    RawPeer peer(Server.Port);
    std::vector<RawSegment> answers;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // The peer sends it again, as though the answers were lost.
        peer.Write({}, ConnectFrame);
        // The repeat has sequence 0 again. The server must acknowledge it each time, although it
        // has already read that segment.
        answers = AwaitAcknowledgement(peer, 0);
        Clock.AdvanceMilliseconds(1000);
        Settle();
        std::ranges::move(peer.Take(), std::back_inserter(answers));
        EXPECT_GE(CountPushes(answers, ConnectAck), 1u);
    }
    EXPECT_LE(peer.Drawn, 3 * peer.Written);
    ExpectFreeSpeechOnceAnswered(peer, answers);
}

TEST_F(KcpServerTest, SendsTheConnectAckAgainWhenTheFirstIsLost) {
    RawPeer peer(Server.Port);
    peer.Write({}, ConnectFrame);
    // The first is lost on the way.
    AwaitPushes(peer, ConnectAck);
    // AwaitPushes starts with an empty list, so it returns only when a further ConnectAck has
    // come.
    ExpectFreeSpeechOnceAnswered(peer, AwaitPushes(peer, ConnectAck));
}

TEST_F(KcpServerTest, GivesUpOnASilentPeerWithoutALogLine) {
    Connect();
    Clock.AdvanceMilliseconds(10'001);
    EXPECT_EQ(Timers.Tick("KcpNetConnection.HeartbeatTimer"), 1000);
    EXPECT_THAT(Server.Events.Take(2), ElementsAre("removed", "disconnected"));
    // A single tick sends the heartbeat that is due and then finds the silence too long, so both
    // frames arrive in this order.
    EXPECT_EQ(Peer.Receive(), Heartbeat);
    EXPECT_EQ(Peer.Receive(), DisconnectFrame);
    EXPECT_THAT(GetLog(), IsEmpty());
}

} // namespace
} // namespace Wallkeep::Network
