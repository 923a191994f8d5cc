#pragma once

#include "common/defines/config_source.h"

namespace Wallkeep::Sample {

/// Reads UTF-8 JSON, comments allowed, by exact member names, and refuses an object that holds a
/// member name twice. It has no state.
class JsonConfigSerializer final : public IConfigSerializer {
public:
    using IConfigSerializer::Deserialize;
    using IConfigSerializer::Serialize;

    std::shared_ptr<void> Deserialize(std::string_view bytes, const ConfigType& type,
                                      const ReadOptions& options) override;
    void Serialize(const void* value, const ValueType& type, MemoryStream& output) override;
    Json AsJToken(std::string_view bytes) override;
};

} // namespace Wallkeep::Sample
