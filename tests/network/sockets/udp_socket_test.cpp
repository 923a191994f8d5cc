/*
 * Checks the UDP client and server against each other on the loopback, with blocking calls and
 * with completions, and then how addresses and URLs are read and printed. The server binds to a
 * port that the system picks, so the tests ask it for its endpoint. Each completion from Note puts
 * one string into Outcomes, from which the test thread takes it.
 */
#include "network/sockets/udp_socket.h"

#include "network/sockets/io_thread.h"
#include "network/sockets/url.h"
#include "tests/support/network/network_test.h"

namespace Wallkeep::Network {
namespace {

using testing::ElementsAre;

struct UdpTest : NetworkTest {
    UdpTest() { Server.Bind(Loopback, 0); }

    /// A completion that notes the failure's class, or else the size.
    auto Note() {
        return [this](std::exception_ptr failure, auto... result) {
            Outcomes.Put(failure ? Describe(failure).ClassName : SizeOf(result...));
        };
    }

    static std::string SizeOf(std::size_t size = 0) { return std::to_string(size); }
    static std::string SizeOf(const UdpServer::ReceiveResult& result) {
        return SizeOf(result.Size);
    }

    Inbox<std::string> Outcomes;
    // One byte shorter than Datagram, so a receive of it must cut it: three bytes are sent and two
    // are reported.
    Bytes Buffer = Bytes(2);
    const Bytes Datagram{1, 2, 3};
    // Comes before the sockets, which take its loop, so that it is destroyed after them.
    IoThread Thread;
    UdpServer Server{Thread.GetLoop()};
    UdpClient Client{Thread.GetLoop()};
};

TEST_F(UdpTest, ExchangesDatagramsWhileBlocking) {
    // Closing before a connection leaves the client usable; the Close after one, below, makes Send
    // throw.
    Client.Close();
    EXPECT_FALSE(Client.IsConnected());
    Client.Connect(*Server.GetLocalEndPoint());
    EXPECT_EQ(Client.GetRemoteEndPoint(), Server.GetLocalEndPoint());

    EXPECT_EQ(Client.Send(Datagram), 3u);
    const auto received = Server.Receive(Buffer);
    EXPECT_THAT(Buffer, ElementsAre(1, 2));
    EXPECT_EQ(received.RemoteEndPoint, Client.GetLocalEndPoint());
    Server.Send(Bytes{9}, received.RemoteEndPoint);
    EXPECT_EQ(Client.Receive(Buffer), 1u);

    Client.SetReceiveTimeout(1);
    EXPECT_THROW(Client.Receive(Buffer), TimeoutException);
    Client.Close();
    EXPECT_THROW(Client.Send(Datagram), ObjectDisposedException);
}

TEST_F(UdpTest, ExchangesDatagramsAsynchronously) {
    Client.ConnectAsync(IPAddresses{}, 1, Note());
    EXPECT_EQ(Outcomes.Take(), "IOException");
    Client.ConnectAsync(Loopback, Server.GetLocalEndPoint()->Port, Note());
    EXPECT_EQ(Outcomes.Take(), "0");
    Client.SendAsync(Datagram, Note());
    Server.SendAsync(Datagram, *Client.GetLocalEndPoint(), Note());
    // Either send may finish first, but both note 3.
    EXPECT_THAT(Outcomes.Take(2), ElementsAre("3", "3"));
    Server.ReceiveAsync(Buffer, Note());
    EXPECT_EQ(Outcomes.Take(), "2");
    Client.ReceiveAsync(Buffer, Note());
    EXPECT_EQ(Outcomes.Take(), "2");
}

TEST_F(UdpTest, EndsAWaitWhenCancelledOrDisposed) {
    CancellationTokenSource source;
    source.Cancel();
    Client.ConnectAsync(*Server.GetLocalEndPoint(), Note(), source.GetToken());
    Server.ReceiveAsync(Buffer, Note(), source.GetToken());
    EXPECT_THAT(Outcomes.Take(2), testing::Each("OperationCanceledException"));
    EXPECT_FALSE(Client.IsConnected());

    Client.Connect(*Server.GetLocalEndPoint());
    Client.ReceiveAsync(Buffer, Note());
    Server.ReceiveAsync(Buffer, Note());
    Client.Dispose();
    Server.Dispose();
    // The client was disposed first, and its pending receive fails, while the server's ends
    // without a failure and notes 0.
    EXPECT_THAT(Outcomes.Take(2), ElementsAre("IOException", "0"));
}

TEST(Addresses, ConvertOnlyMappedAddressesToVersionFour) {
    EXPECT_EQ(IPAddress::Parse("::ffff:1.2.3.4").Unmap().ToString(), "1.2.3.4");
    // ::1 is no mapped address, so it stays version 6 and gets brackets before the port.
    EXPECT_EQ((IPEndPoint{IPAddress::Parse("::1").Unmap(), 80}).ToString(), "[::1]:80");
}

TEST(Addresses, AreReadFromUrls) {
    // The scheme is lowered, the host loses its brackets, and the fragment is dropped.
    const Url url = Url::Parse("KCP://[::1]:7000/a?b=c#d");
    EXPECT_EQ(std::tie(url.Scheme, url.Host, url.Port, url.PathAndQuery),
              std::tuple("kcp", "::1", 7000, "/a?b=c"));
    EXPECT_EQ(Url::Parse("tcp://host").Port, Url::NoPort);
    EXPECT_THROW(Url::Parse("tcp://host:65536"), FormatException);
}

} // namespace
} // namespace Wallkeep::Network
