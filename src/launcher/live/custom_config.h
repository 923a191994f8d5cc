#pragma once

#include <memory>
#include <utility>

#include "common/core/singleton.h"

namespace Wallkeep::GameMain {

/// The player's settings, which the application module keeps.
class ICustomConfig {
public:
    virtual ~ICustomConfig() = default;

    virtual int GetSoundVolume() const = 0;
    virtual bool GetShowHintText3D() const = 0;
    virtual bool GetShowFightEffect() const = 0;
};

class CustomConfig : public Singleton<CustomConfig> {
public:
    /// Null until the application module sets one.
    ICustomConfig* GetConfig() const { return _config.get(); }
    void SetConfig(std::shared_ptr<ICustomConfig> config) { _config = std::move(config); }

private:
    std::shared_ptr<ICustomConfig> _config;
};

} // namespace Wallkeep::GameMain
