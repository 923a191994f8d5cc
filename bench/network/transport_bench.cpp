/*
 * Measures bursts of 1,000 packages of 64 bytes over a bare TCP stream and through the client
 * service on each transport. The sending thread fires a burst and then sleeps in Arrivals until
 * the receiving side has counted all of its bytes.
 */
#include <atomic>
#include <thread>
#include <utility>

#include <benchmark/benchmark.h>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include "base/process_state.h"
#include "network/services/net_client_service.h"
#include "network/services/net_client_service_factory.h"
#include "sample/app/host/message_pack_serializer.h"
#include "sample/app/host/standard_timer_factory.h"
#include "tests/support/network/transports.h"

// One-way traffic on loopback. A round is a burst of packages and the wait for the last to arrive.
namespace Wallkeep::Network {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr int PackageSize = 64;
/// Well within the backlog that KCP allows.
constexpr int BurstSize = 1000;

/// Counts bytes on the receiving thread.
class Arrivals {
public:
    void Add(std::size_t bytes) {
        // Wakes the sender only at multiples of 64,000 bytes. The total cannot skip one, because
        // the next burst is not sent until this one has arrived in full.
        if ((_bytes += bytes) % (BurstSize * PackageSize) == 0) {
            _bytes.notify_one();
        }
    }

    void AwaitBurst() {
        _expected += BurstSize * PackageSize;
        // If the total changes between the load and the wait, the wait returns at once, so no
        // wake-up is lost.
        for (std::size_t seen = _bytes; seen < _expected; seen = _bytes) {
            _bytes.wait(seen);
        }
    }

private:
    std::atomic<std::size_t> _bytes = 0;
    // Touched by the sending thread alone, so it need not be atomic.
    std::size_t _expected = 0;
};

template <class Send>
void MeasureBursts(benchmark::State& state, Arrivals& arrivals, Send send) {
    for (auto _ : state) {
        for (int i = 0; i < BurstSize; ++i) {
            if (!send()) {
                state.SkipWithError("A package was refused.");
                // Leaves without waiting, since an incomplete burst would never reach the expected
                // total.
                return;
            }
        }
        arrivals.AwaitBurst();
    }
    state.SetItemsProcessed(state.iterations() * BurstSize);
}

void BareTcpStream(benchmark::State& state) {
    asio::io_context context;
    // Port 0 lets the system pick a free one.
    tcp::acceptor acceptor(context, {asio::ip::address_v4::loopback(), 0});
    tcp::socket sender(context);
    sender.connect(acceptor.local_endpoint());
    // Turns off Nagle's algorithm, which could hold small writes back.
    sender.set_option(tcp::no_delay(true));

    Arrivals arrivals;
    // The accept runs on this thread, while the capture is set up; the connection is already
    // waiting in the backlog.
    const std::jthread reader([&arrivals, socket = acceptor.accept()]() mutable {
        Bytes buffer(16 * 1024);
        for (boost::system::error_code error; !error;) {
            arrivals.Add(socket.read_some(asio::buffer(buffer), error));
        }
    });
    const Bytes package(PackageSize);
    MeasureBursts(state, arrivals, [&] { return asio::write(sender, asio::buffer(package)) > 0; });
    // Ends the reader's loop with an error. The jthread is joined before `sender` would be
    // destroyed, so without this the join would never finish.
    sender.close();
}
BENCHMARK(BareTcpStream)->UseRealTime();

/// Includes serialising each message and putting the package around it.
void SendThroughService(benchmark::State& state, const Transport& transport) {
    Arrivals arrivals;
    const auto server = transport.StartServer();
    // Set before the client connects, so that its connection is not missed.
    server->OnAddConnection += [&](INetServer&, const std::shared_ptr<INetConnection>& added) {
        added->OnReceive += [&](INetConnection&, ByteSpan bytes) { arrivals.Add(bytes.size()); };
    };
    const auto service = NetClientServiceFactory::Instance().Create(transport.Scheme, false);
    service->Connect(transport.GetUrl(server->GetLocalEndPoint()->Port));
    while (!service->IsConnected()) {
        std::this_thread::yield();
    }

    constexpr int BinaryPrefixSize = 2;
    // Leaves room for the header and the serialiser's two-byte prefix, so the package comes to
    // exactly 64 bytes, as Arrivals needs.
    const ByteSegment message(Bytes(PackageSize - NetPackage::HeaderSize - BinaryPrefixSize));
    MeasureBursts(state, arrivals, [&] { return service->Send(message); });
    service->Dispose();
}

void Service(benchmark::State& state) {
    const Transport transport = GetTransports()[state.range()];
    state.SetLabel(transport.Scheme);
    MessageSerializer::Instance().SetSerializer(std::make_shared<Sample::MessagePackSerializer>());
    TimerFactory::SetInstance(std::make_unique<Sample::StandardTimerFactory>());
    SendThroughService(state, transport);
    ResetProcessState();
}
// DenseRange includes its upper end, hence the minus one: each argument is an index into the
// transports.
BENCHMARK(Service)->DenseRange(0, static_cast<int>(GetTransports().size()) - 1)->UseRealTime();

} // namespace
} // namespace Wallkeep::Network
