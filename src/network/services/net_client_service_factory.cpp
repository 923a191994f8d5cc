/*
 * Maps a URL scheme to a new transport service, through a process-wide factory that can be
 * replaced. Callers go through `Instance`, so a replacement affects the services created after it
 * and not existing ones.
 */
#include "network/services/net_client_service_factory.h"

#include "base/checks.h"
#include "base/process_state.h"
#include "base/text.h"
#include "network/services/transport_services.h"

namespace Wallkeep::Network {

namespace {

struct InstalledFactory {
    std::unique_ptr<INetClientServiceFactory> Value =
        std::make_unique<DefaultNetClientServiceFactory>();
};

} // namespace

std::shared_ptr<INetClientService> DefaultNetClientServiceFactory::Create(std::string_view scheme,
                                                                          bool isEncrypt) {
    // Lower-cased first, so "WSS" and "wss" choose the same transport.
    const std::string name = ToLower(scheme);
    if (name == "ws" || name == "wss") {
        return std::make_shared<WsNetClientService>(isEncrypt);
    }
    if (name == "kcp") {
        return std::make_shared<KcpNetClientService>(isEncrypt);
    }
    if (name == "tcp") {
        return std::make_shared<TcpNetClientService>(isEncrypt);
    }
    return nullptr;
}

INetClientServiceFactory& NetClientServiceFactory::Instance() {
    // `SetInstance` stores any pointer, null included, so it is checked at each use.
    return Require(ProcessWide<InstalledFactory>::Get().Value, "The client service factory");
}

void NetClientServiceFactory::SetInstance(std::unique_ptr<INetClientServiceFactory> factory) {
    // Destroys the previous factory, so a reference obtained earlier from `Instance` must not be
    // kept across this call.
    ProcessWide<InstalledFactory>::Get().Value = std::move(factory);
}

} // namespace Wallkeep::Network
