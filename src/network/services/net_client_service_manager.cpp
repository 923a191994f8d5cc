/*
 * Owns the single connection, creates it from a URL and routes its packages to handlers. `Connect`
 * stores and subscribes to a service, whose events then drive the rest: a disconnection or failed
 * connection destroys the service before the manager raises its own event. Each package is
 * counted, timed and dispatched on the main thread. Just the service pointer is behind a lock,
 * because senders on other threads read it; the handler tables have none and belong to the main
 * thread.
 */
#include "network/services/net_client_service_manager.h"

#include <utility>

#include "base/clock.h"
#include "base/finally.h"
#include "base/type_name.h"
#include "base/type_registry.h"
#include "common/core/logger.h"
#include "common/reflection/attribute_helper.h"
#include "common/serialization/net_message_attribute.h"
#include "network/services/net_client_service_factory.h"
#include "network/sockets/url.h"

namespace Wallkeep::Network {

namespace {

constexpr std::int64_t DefaultHandlePackageTimeout = 3000;
constexpr bool IsEncrypt = false;

} // namespace

void NetClientServiceManager::Start() {
    HandlePackageTimeout = DefaultHandlePackageTimeout;
    _flowControl.OnOverload += Bind<&NetClientServiceManager::ReportOverload>(this);
}

// The service stays until its disconnection event arrives, so `OnDisconnected` can still be raised
// after this returns. Packages that arrive before then find no class handler, but still reach the
// one that takes everything.
void NetClientServiceManager::Stop() {
    _flowControl.OnOverload -= Bind<&NetClientServiceManager::ReportOverload>(this);
    _handlers.clear();
    Disconnect();
}

bool NetClientServiceManager::Connect(const std::string& url) {
    // A service that is still connecting or disconnecting also blocks a new one.
    return !GetService() && !url.empty() && CreateService(url);
}

void NetClientServiceManager::Disconnect() {
    if (const auto service = GetService()) {
        service->Disconnect();
    }
}

// Returns a shared copy, so a sender can go on using the service while the main thread lets go of
// it.
std::shared_ptr<INetClientService> NetClientServiceManager::GetService() const {
    const std::lock_guard lock(_serviceLock);
    return _service;
}

bool NetClientServiceManager::IsConnected() const {
    const auto service = GetService();
    return service && service->IsConnected();
}

bool NetClientServiceManager::Send(MessageRef message, bool isNotify) {
    const auto service = GetService();
    return FinishSend(service && service->Send(message), isNotify);
}

bool NetClientServiceManager::SendIntactly(ByteSpan bytes, bool isNotify) {
    const auto service = GetService();
    return FinishSend(service && service->IsConnected() && service->SendIntactly(bytes), isNotify);
}

bool NetClientServiceManager::FinishSend(bool result, bool isNotify) {
    if (isNotify) {
        OnSend(*this, result);
    }
    return result;
}

void NetClientServiceManager::RegisterHandler(const std::type_info& type, Handler handler) {
    if (!handler) {
        return;
    }
    const TypeInfo* registered = TypeRegistry::Instance().Find(type);
    // Both checks come before the insertion, so a class that could not be matched to a message id
    // never gets a handler.
    if (!registered || !GetTypeAttributeHelper<NetMessageAttribute>::GetAttribute(*registered)) {
        Logger::Instance().LogError("The message class {0} has not NetMessage attribute.",
                                    SimpleNameOf(type));
    } else if (!_handlers.emplace(type, std::make_shared<Handler>(std::move(handler))).second) {
        // `emplace` does not overwrite, so the first handler stays in force.
        Logger::Instance().LogError("The message class {0} was registered already.",
                                    registered->GetName());
    }
}

void NetClientServiceManager::SetMaxPackageOverload(int value) {
    // Setting 1000 again over 1000 leaves the running count alone; changing it to 500 resets it.
    if (std::exchange(_flowControl.MaxValue, value) != value) {
        _flowControl.Reset();
    }
}

bool NetClientServiceManager::CreateService(const std::string& url) {
    // Parsing may throw, and does so before anything is stored, so a malformed URL leaves the
    // manager without a service.
    const auto service =
        NetClientServiceFactory::Instance().Create(Url::Parse(url).Scheme, IsEncrypt);
    if (!service) {
        return false;
    }
    // Stored and subscribed before `Connect`, so that no outcome is missed and the failure handler
    // finds a service to destroy.
    SetService(service);
    service->OnConnected += Bind<&NetClientServiceManager::ServiceConnected>(this);
    service->OnDisconnected += Bind<&NetClientServiceManager::ServiceDisconnected>(this);
    service->OnConnectFail += Bind<&NetClientServiceManager::ServiceConnectFail>(this);
    service->OnHandlePackage += Bind<&NetClientServiceManager::ServiceHandlePackage>(this);
    service->Connect(url);
    return true;
}

// Does nothing without a service, so a repeated call is harmless. Unsubscribing comes first:
// events that `Dispose` causes, or that still wait in the looper, then no longer reach the
// manager. The local pointer keeps the service alive through `Dispose` after the member is
// cleared.
void NetClientServiceManager::DestroyService() {
    const auto service = GetService();
    if (!service) {
        return;
    }
    service->OnConnected -= Bind<&NetClientServiceManager::ServiceConnected>(this);
    service->OnDisconnected -= Bind<&NetClientServiceManager::ServiceDisconnected>(this);
    service->OnConnectFail -= Bind<&NetClientServiceManager::ServiceConnectFail>(this);
    service->OnHandlePackage -= Bind<&NetClientServiceManager::ServiceHandlePackage>(this);
    SetService(nullptr);
    service->Dispose();
}

void NetClientServiceManager::SetService(std::shared_ptr<INetClientService> service) {
    const std::lock_guard lock(_serviceLock);
    _service = std::move(service);
}

void NetClientServiceManager::ServiceConnected(INetClientService&) {
    OnConnected(*this);
}

void NetClientServiceManager::ServiceDisconnected(INetClientService&) {
    // Must precede the event, or a handler that reconnects would be refused because a service
    // still exists.
    DestroyService();
    OnDisconnected(*this);
}

void NetClientServiceManager::ServiceConnectFail(INetClientService&) {
    DestroyService();
    OnConnectFail(*this);
}

void NetClientServiceManager::ServiceHandlePackage(INetClientService& service,
                                                   NetPackage& package) {
    // Counted before the dispatch, so packages whose handler throws count as well.
    _flowControl.Add(1);
    const Stopwatch stopwatch = Stopwatch::StartNew();
    // The time is checked even when a handler throws, and it includes the subscribers of
    // `OnHandlePackage`.
    TryFinally([&] { Dispatch(service, package); },
               [&] { ReportIfSlow(package.GetMessageType(), stopwatch.GetElapsedMilliseconds()); });
}

void NetClientServiceManager::Dispatch(INetClientService& service, NetPackage& package) {
    OnHandlePackage(*this, package);
    // The handler that takes everything wins over the others. The local copy keeps it alive if it
    // replaces itself during the call. With neither it nor a matching class handler, the package
    // is dropped silently after the event.
    if (const auto catchAll = _clientMessageServiceHandler) {
        catchAll->HandlePackage(service, package);
    } else if (const TypeInfo* type = package.GetMessageType()) {
        if (const auto found = _handlers.find(type->GetId()); found != _handlers.end()) {
            // Copying the pointer keeps the function alive if it unregisters itself, which erases
            // the map entry while it runs.
            const std::shared_ptr<Handler> handler = found->second;
            (*handler)(service, package);
        }
    }
}

void NetClientServiceManager::ReportIfSlow(const TypeInfo* messageType, std::int64_t milliseconds) {
    // With the limit at 3000, a dispatch of 2999 ms passes and one of 3000 ms is reported.
    if (milliseconds < HandlePackageTimeout) {
        return;
    }
    // A package whose id is not registered has no class, so its name is left blank.
    const std::string text =
        Format("NetClientServiceManager handle message is timeout: {0} - {1}ms",
               messageType ? messageType->GetName() : "", milliseconds);
    Logger::Instance().LogWarning(text);
    OnHandlePackageTimeout(*this, text);
}

void NetClientServiceManager::ReportOverload(FlowControl& flow) {
    OnPackageOverload(
        *this, Format("NetClientServiceManager message is overload: {0}/s", flow.GetValue()));
}

} // namespace Wallkeep::Network
