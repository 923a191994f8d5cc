#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "base/concurrent_event.h"
#include "common/core/singleton.h"
#include "common/timers/flow_control.h"
#include "network/services/net_client_service.h"

namespace Wallkeep::Network {

/// Takes every received package, in place of the handlers for single classes.
class IClientMessageServiceHandler {
public:
    virtual ~IClientMessageServiceHandler() = default;

    virtual void HandlePackage(INetClientService& service, NetPackage& package) = 0;
};

/// The game's one connection to its server: start it, register handlers, then connect. Any thread
/// may send; everything else, the events included, belongs to the main thread.
class NetClientServiceManager : public Singleton<NetClientServiceManager> {
public:
    /// The package lasts only for the call.
    using Handler = std::function<void(INetClientService&, NetPackage&)>;

    /// Begins to report overload, and sets `HandlePackageTimeout` to 3 s.
    void Start();
    /// Forgets the handlers, though not the one that takes everything, and disconnects.
    void Stop();

    /// The URL's scheme chooses the transport, and the outcome comes as an event. False when there
    /// already is a service, the URL is empty or its scheme unknown; a malformed URL throws.
    bool Connect(const std::string& url);
    /// The service lasts until its disconnection has come through the looper.
    void Disconnect();
    void Dispose() { Disconnect(); }

    /// Null unless connecting or connected.
    std::shared_ptr<INetClientService> GetService() const;
    bool IsConnected() const;

    // As the service's, and false without one. With `isNotify` they raise `OnSend`.
    bool Send(MessageRef message, bool isNotify);
    bool SendIntactly(ByteSpan bytes, bool isNotify);

    /// `T` must carry `NetMessageAttribute` and have no handler yet, or an error is logged.
    template <class T>
    void RegisterHandler(Handler handler) {
        RegisterHandler(typeid(T), std::move(handler));
    }

    template <class T>
    void UnregisterHandler() {
        _handlers.erase(typeid(T));
    }

    /// Null goes back to the handlers for single classes.
    void SetClientMessageServiceHandler(std::shared_ptr<IClientMessageServiceHandler> handler) {
        _clientMessageServiceHandler = std::move(handler);
    }

    /// The number of packages within a second that counts as overload.
    int GetMaxPackageOverload() const { return _flowControl.MaxValue; }
    /// A new value starts the count afresh.
    void SetMaxPackageOverload(int value);

    /// Ends the service without an event, as the process state is reset.
    void StopThreads() { DestroyService(); }

    /// A dispatch that takes this many milliseconds or more is reported.
    std::int64_t HandlePackageTimeout = 0;

    Event<NetClientServiceManager&> OnConnected;
    // The service is gone by the time of these two, so a handler may connect again.
    Event<NetClientServiceManager&> OnDisconnected;
    Event<NetClientServiceManager&> OnConnectFail;
    /// Raised before each package goes to its handler.
    Event<NetClientServiceManager&, NetPackage&> OnHandlePackage;
    Event<NetClientServiceManager&, const std::string&> OnHandlePackageTimeout;
    /// Raised by the first package after an overloaded second.
    Event<NetClientServiceManager&, const std::string&> OnPackageOverload;
    /// Raised on the sender's thread, with the send's result.
    ConcurrentEvent<NetClientServiceManager&, bool> OnSend;

private:
    static constexpr int DefaultMaxPackageOverload = 1000;

    void RegisterHandler(const std::type_info& type, Handler handler);
    bool FinishSend(bool result, bool isNotify);

    bool CreateService(const std::string& url);
    void DestroyService();
    void SetService(std::shared_ptr<INetClientService> service);

    void ServiceConnected(INetClientService& service);
    void ServiceDisconnected(INetClientService& service);
    void ServiceConnectFail(INetClientService& service);
    void ServiceHandlePackage(INetClientService& service, NetPackage& package);
    void Dispatch(INetClientService& service, NetPackage& package);
    void ReportIfSlow(const TypeInfo* messageType, std::int64_t milliseconds);
    void ReportOverload(FlowControl& flow);

    mutable std::mutex _serviceLock;
    std::shared_ptr<INetClientService> _service;
    /// Shared, so that a handler may unregister itself.
    std::unordered_map<std::type_index, std::shared_ptr<Handler>> _handlers;
    std::shared_ptr<IClientMessageServiceHandler> _clientMessageServiceHandler;
    FlowControl _flowControl{DefaultMaxPackageOverload, 1};
};

} // namespace Wallkeep::Network
