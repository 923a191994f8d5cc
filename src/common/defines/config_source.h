#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/defines/config_type.h"

namespace Wallkeep {
class MemoryStream;
}

// What the application supplies to `ConfigManager`. Uncached requests call it from any thread.
namespace Wallkeep::inline Common2 {

class IConfigLoader {
public:
    virtual ~IConfigLoader() = default;

    /// The file's bytes, or none when there is no such file.
    virtual std::optional<std::string> Load(std::string_view file) = 0;

    /// The names of the files in `folder` ("Formations/", or "" for all) and below it, as `Load`
    /// takes them and in their order by name; none when the source cannot list its files. Only
    /// messages read it, for the names that they offer.
    virtual std::optional<std::vector<std::string>> ListFiles(std::string_view /*folder*/) {
        return std::nullopt;
    }
};

/// Reads JSON text, keeping the order of maps and lists. Bad text throws `InvalidDataException`.
class IConfigSerializer {
public:
    virtual ~IConfigSerializer() = default;

    /// Passes `options` to the type's reader: content gives a listener for the keys that name no
    /// field.
    virtual std::shared_ptr<void> Deserialize(std::string_view bytes, const ConfigType& type,
                                              const ReadOptions& options) = 0;
    virtual void Serialize(const void* value, const ValueType& type, MemoryStream& output) = 0;
    virtual Json AsJToken(std::string_view bytes) = 0;

    template <class T>
    std::shared_ptr<T> Deserialize(std::string_view bytes) {
        return std::static_pointer_cast<T>(Deserialize(bytes, ConfigType::Of<T>(), {}));
    }

    template <class T>
    void Serialize(const T& value, MemoryStream& output) {
        Serialize(&value, ValueTypeOf<T>, output);
    }
};

class IConfigSerializerProvider {
public:
    virtual ~IConfigSerializerProvider() = default;

    virtual IConfigSerializer& GetSerializer(std::string_view fileName) = 0;
};

} // namespace Wallkeep::inline Common2
