#pragma once

#include "common/defines/config_source.h"

namespace Wallkeep::Sample {

/// Loads the configuration file "X.json" from the bundles' text asset "Config/X.json". Like the
/// asset system, it belongs to the main thread.
class BundleConfigLoader final : public IConfigLoader {
public:
    std::optional<std::string> Load(std::string_view file) override;
};

} // namespace Wallkeep::Sample
