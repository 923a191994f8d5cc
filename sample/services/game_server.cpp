/*
 * Runs the game server on three loopback listeners, for tcp, kcp and ws, with the same handling
 * behind them. Each new connection gets a Visit, which takes an entry message first and reports
 * after it, and disconnects at the first package it cannot answer. EntryWatch drops the peers that
 * have not entered by their deadline. The two meet in the Visit's atomic stage, which leaves
 * Waiting once, for Entered or for TimedOut.
 */
#include "sample/services/game_server.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "base/type_registry.h"
#include "common/core/run_logged.h"
#include "common/timers/unix_timestamp.h"
#include "network/messages/net_package.h"
#include "network/tcp/tcp_net_server.h"
#include "network/transport/net_factory.h"
#include "sample/protocol/game_messages.h"
#include "sample/protocol/settle.h"
#include "sample/services/web_socket_net_server.h"

namespace Wallkeep::Sample {
namespace {

using Network::INetConnection;
using Network::INetServer;
using Network::NetPackage;

template <class Message>
bool Holds(const NetPackage& package) {
    return package.GetMessageType() && package.GetMessageType()->GetId() == typeid(Message);
}

using Clock = std::chrono::steady_clock;

/// The server's side of one connection, whose packages come one at a time.
class Visit {
public:
    /// Any thread. Ends the peer's time to enter, and is false when it has entered already: of the
    /// two, the first wins, so a peer that is told it has entered is never timed out.
    bool TryTimeOut() {
        // A failed exchange overwrites `waiting` with the current stage, so it is a local that is
        // set afresh.
        Stage waiting = Stage::Waiting;
        return _stage.compare_exchange_strong(waiting, Stage::TimedOut);
    }

    void Receive(INetConnection& connection, ByteSpan bytes) {
        const std::optional<NetPackage> package = NetPackage::FromBytes(bytes, false);
        if (!package || !TryAnswer(connection, *package)) {
            connection.Disconnect();
        }
    }

private:
    bool TryAnswer(INetConnection& connection, const NetPackage& package) {
        if (!_userId) {
            return TryEnter(connection, package);
        }
        // At most one of the three types matches. A second EnterGameMsg matches none, so it ends
        // in a disconnect.
        return TrySettle<Models::ZiRidFightResultReportData>(connection, package) ||
               TrySettle<Models::DeadmanFightResultReportData>(connection, package) ||
               TrySettle<Models::AbyssChallengeFightResultReportData>(connection, package);
    }

    bool TryEnter(INetConnection& connection, const NetPackage& package) {
        Stage waiting = Stage::Waiting;
        // The type is tested first, so that a wrong message does not claim the stage. If the watch
        // has already set TimedOut, entering fails.
        if (!Holds<EnterGameMsg>(package) ||
            !_stage.compare_exchange_strong(waiting, Stage::Entered)) {
            return false;
        }
        // Set before the answer goes out, since Send reads the id.
        _userId = package.GetMessage<EnterGameMsg>().UserId;
        return Send(connection, GameEnteredMsg{UnixTimestamp::NowInMilliseconds()});
    }

    template <class ReportData>
    bool TrySettle(INetConnection& connection, const NetPackage& package) const {
        if (!Holds<ReportFightMsg<ReportData>>(package)) {
            return false;
        }
        // The report's type picks the Settle overload, whose return type picks the class of the
        // answer.
        const auto result = Settle(package.GetMessage<ReportFightMsg<ReportData>>().Report);
        return Send(connection, FightSettledMsg<std::remove_const_t<decltype(result)>>{result});
    }

    bool Send(INetConnection& connection, Network::MessageRef message) const {
        return NetPackage::ToBytes(message, *_userId, false,
                                   [&](ByteSpan bytes) { return connection.Send(bytes); });
    }

    enum class Stage { Waiting, Entered, TimedOut };

    /// None until the peer has entered.
    std::optional<int> _userId;
    // Atomic because the watch's thread changes it as well as the receiving one; `_userId` is
    // touched only while receiving.
    std::atomic<Stage> _stage = Stage::Waiting;
};

} // namespace

/// Disconnects each peer that has not entered in time. It has a thread of its own, so that it
/// needs neither the timers nor a looper.
class GameServer::EntryWatch {
public:
    explicit EntryWatch(std::chrono::milliseconds timeout)
        : _timeout(timeout), _thread([this] { RunLogged([this] { Watch(); }); }) {}

    EntryWatch(const EntryWatch&) = delete;

    ~EntryWatch() {
        {
            // Set under the lock, or Watch could test the flag, miss the notification and then
            // wait on.
            const std::lock_guard lock(_lock);
            _isStopping = true;
        }
        _changed.notify_one();
        _thread.join();
    }

    /// Any thread.
    void Add(const std::shared_ptr<INetConnection>& connection,
             const std::shared_ptr<Visit>& visit) {
        const std::lock_guard lock(_lock);
        // The deadline is taken under the lock, so the queue stays sorted whichever thread adds.
        _awaited.push_back({Clock::now() + _timeout, connection, visit});
        // With others queued, the thread already waits for an earlier deadline. With a timeout of
        // 5 s, peers added at 0 s and 2 s are due at 5 s and 7 s, so the second need not wake it.
        if (_awaited.size() == 1) {
            _changed.notify_one();
        }
    }

private:
    struct Awaited {
        Clock::time_point Deadline;
        // Weak, so that the queue does not keep a closed connection alive until its deadline.
        std::weak_ptr<INetConnection> Connection;
        std::weak_ptr<Visit> Visitor;
    };

    void Watch() {
        std::unique_lock lock(_lock);
        while (!_isStopping) {
            if (_awaited.empty()) {
                _changed.wait(lock);
            } else if (Clock::now() < _awaited.front().Deadline) {
                _changed.wait_until(lock, _awaited.front().Deadline);
            } else {
                Awaited due = std::move(_awaited.front());
                _awaited.pop_front();
                lock.unlock();
                // One peer's failure to end leaves the watch to the others.
                RunLogged([&] { End(due); });
                lock.lock();
            }
        }
    }

    /// Outside the lock: the connection's handlers run as it ends.
    static void End(const Awaited& due) {
        const auto visit = due.Visitor.lock();
        const auto connection = due.Connection.lock();
        // A peer that has entered stays queued until its deadline, and is then left alone because
        // TryTimeOut fails.
        if (visit && connection && visit->TryTimeOut()) {
            connection->Disconnect();
        }
    }

    const std::chrono::milliseconds _timeout;
    std::mutex _lock;
    std::condition_variable _changed;
    /// By deadline, since all wait as long.
    std::deque<Awaited> _awaited;
    bool _isStopping = false;
    // Declared last, so that the members the thread uses are ready when it starts.
    std::thread _thread;
};

GameServer::GameServer(GameServerLimits limits)
    : _entryWatch(std::make_unique<EntryWatch>(limits.EnterTimeout)) {
    Listen("tcp", std::make_unique<Network::TcpNetServer>(limits.MaxConnections));
    Listen("kcp", Network::KcpNetFactory().CreateNetServer());
    Listen("ws", std::make_unique<WebSocketNetServer>(Network::WebServerLimits{
                     .MaxConnections = limits.MaxConnections, .HeadTimeout = limits.EnterTimeout}));
}

// Defined here, where EntryWatch is a complete type, as destroying it requires.
GameServer::~GameServer() = default;

void GameServer::Listen(const std::string& scheme, std::unique_ptr<INetServer> server) {
    // Attached before Start, so that no connection arrives without a Visit. The handler refers to
    // the watch without owning it, so the watch must live as long as connections can be added.
    server->OnAddConnection +=
        [&watch = *_entryWatch](INetServer&, const std::shared_ptr<INetConnection>& added) {
            const auto visit = std::make_shared<Visit>();
            added->OnReceive +=
                [visit](INetConnection& sender, ByteSpan bytes) { visit->Receive(sender, bytes); };
            watch.Add(added, visit);
        };
    server->Start("127.0.0.1", 0);
    // Port 0 lets the system choose a port, so the address is known only after Start.
    _urls.push_back(scheme + "://" + server->GetLocalEndPoint().value().ToString());
    _servers.push_back(std::move(server));
}

} // namespace Wallkeep::Sample
