#pragma once

#include <memory>
#include <string_view>

namespace Wallkeep::Network {

class INetClientService;

/// Chooses the transport for a server URL.
class INetClientServiceFactory {
public:
    virtual ~INetClientServiceFactory() = default;

    /// Null for a scheme that the factory does not know.
    virtual std::shared_ptr<INetClientService> Create(std::string_view scheme, bool isEncrypt) = 0;
};

/// Knows the built-in transports, in either letter case.
class DefaultNetClientServiceFactory : public INetClientServiceFactory {
public:
    std::shared_ptr<INetClientService> Create(std::string_view scheme, bool isEncrypt) override;
};

namespace NetClientServiceFactory {

/// The default factory, until another is installed.
INetClientServiceFactory& Instance();
void SetInstance(std::unique_ptr<INetClientServiceFactory> factory);

} // namespace NetClientServiceFactory

} // namespace Wallkeep::Network
