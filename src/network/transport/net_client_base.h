#pragma once

#include <memory>
#include <mutex>

#include "network/transport/link.h"
#include "network/transport/net_client.h"

namespace Wallkeep::Network {

/// An `INetClient` that makes a new `Attempt` for each `Connect` and forwards to the latest.
class NetClientBase : public INetClient {
public:
    bool IsConnected() const final { return GetState() == LinkState::Open; }
    std::optional<IPEndPoint> GetRemoteEndPoint() const final;
    std::optional<IPEndPoint> GetLocalEndPoint() const final;

    void Connect(const std::string& host, int port) override;
    void Disconnect() final;
    bool Send(ByteSpan buffer) final;

protected:
    /// One `Connect`, from its start to its `OnDisconnected`.
    class Attempt : public Link {
    public:
        /// Runs on the thread that called `Connect`, and reports a failure only through events.
        virtual void Begin(const std::string& host, int port) = 0;
        /// Called only while the link is, or just was, open.
        virtual bool Send(ByteSpan buffer) = 0;
        virtual void Disconnect() = 0;

        std::optional<IPEndPoint> GetRemoteEndPoint() const;
        std::optional<IPEndPoint> GetLocalEndPoint() const;

    protected:
        explicit Attempt(NetClientBase& client) : Link(client._lifeline), _client(client) {}

        /// Finds the host in the cache, or else resolves and caches it. Goes on on the link's
        /// thread, also when there is no address.
        void Resolve(const std::string& host,
                     std::function<void(const IPAddresses&, bool wasCached)> completed);
        void SetEndPoints(std::optional<IPEndPoint> remote, std::optional<IPEndPoint> local);

        void RaiseConnected();
        void RaiseConnectFail();
        void RaiseReceive(ByteSpan bytes);
        void RaiseDisconnected();

    private:
        NetClientBase& _client;
        mutable std::mutex _endPointLock;
        std::optional<IPEndPoint> _remoteEndPoint;
        std::optional<IPEndPoint> _localEndPoint;
    };

    virtual std::shared_ptr<Attempt> CreateAttempt() = 0;

    /// `Closed` before the first `Connect`.
    LinkState GetState() const;
    /// For the destructor of the subclass, which must call it while its threads still run.
    void DisconnectSilently();

private:
    std::shared_ptr<Attempt> GetAttempt() const;

    const std::shared_ptr<Lifeline> _lifeline = std::make_shared<Lifeline>();
    mutable std::mutex _lock;
    std::shared_ptr<Attempt> _attempt;
};

} // namespace Wallkeep::Network
