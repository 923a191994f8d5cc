#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "launcher/common/lazy_singleton.h"
#include "launcher/live/client_config.h"
#include "launcher/live/live_config.h"

namespace Wallkeep::GameMain {

/// A text of the built-in folder "Live". Throws `NullReferenceException` when it is missing.
std::string ReadLiveText(std::string_view name);

/// Where the local configuration comes from. Each gives the record itself, or null for none.
class ILiveConfiguration {
public:
    virtual ~ILiveConfiguration() = default;

    virtual std::shared_ptr<LiveConfig> GetLiveConfig() const = 0;
    virtual std::shared_ptr<ClientConfig> GetClientConfig() const = 0;
    virtual std::shared_ptr<TDConfig> GetTDConfig() const = 0;
};

/// The three texts of the built-in folder "Live".
class DefaultLiveConfiguration final : public ILiveConfiguration {
public:
    /// Throws when a text is missing or does not parse.
    DefaultLiveConfiguration();

    std::shared_ptr<LiveConfig> GetLiveConfig() const override { return _liveConfig; }
    std::shared_ptr<ClientConfig> GetClientConfig() const override { return _clientConfig; }
    std::shared_ptr<TDConfig> GetTDConfig() const override { return _tdConfig; }

private:
    std::shared_ptr<LiveConfig> _liveConfig;
    std::shared_ptr<ClientConfig> _clientConfig;
    std::shared_ptr<TDConfig> _tdConfig;
};

/// A configuration that its maker fills.
struct CustumLiveConfiguration final : ILiveConfiguration {
    std::shared_ptr<GameMain::LiveConfig> LiveConfig;
    std::shared_ptr<GameMain::ClientConfig> ClientConfig;
    std::shared_ptr<GameMain::TDConfig> TDConfig;

    std::shared_ptr<GameMain::LiveConfig> GetLiveConfig() const override { return LiveConfig; }
    std::shared_ptr<GameMain::ClientConfig> GetClientConfig() const override {
        return ClientConfig;
    }
    std::shared_ptr<GameMain::TDConfig> GetTDConfig() const override { return TDConfig; }
};

/// Would choose other local texts. A player's build offers no such choice, and ignores the paths.
class CustumLiveConfigurationSettings : public LazySingleton<CustumLiveConfigurationSettings> {
public:
    static constexpr std::string_view LiveConfigPathKey = "_LiveConfigPathKey";
    static constexpr std::string_view ClientConfigPathKey = "_ClientConfigPathKey";
    static constexpr std::string_view TDConfigPathKey = "_TDConfigPathKey";

    ILiveConfiguration* GetConfiguration() const { return nullptr; }

    void SetLivePath(std::string_view /*path*/) {}
    void SetClientPath(std::string_view /*path*/) {}
    void SetTDPath(std::string_view /*path*/) {}
};

class LiveConfiguration : public LazySingleton<LiveConfiguration> {
public:
    void Init(std::shared_ptr<ILiveConfiguration> configuration) {
        Configuration = std::move(configuration);
    }

    /// Null until the launcher installs one.
    std::shared_ptr<ILiveConfiguration> Configuration;
};

} // namespace Wallkeep::GameMain
