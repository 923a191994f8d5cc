#pragma once

#include <functional>
#include <memory>
#include <typeinfo>

#include "base/codec.h"

namespace Wallkeep {
class Json;
}

namespace Wallkeep::inline Common2 {

/// What a configuration file is read as.
struct ConfigType {
    const std::type_info* Id = nullptr;
    /// Makes a new object of the type.
    std::function<std::shared_ptr<void>(const ValueReader& reader)> Read;
    void (*Write)(ValueWriter& writer, const void* object) = nullptr;

    /// `options` may carry a listener for the keys that name no field.
    std::shared_ptr<void> Convert(const Json& tree, const ReadOptions& options = {}) const;

    template <class T>
    static ConfigType Of() {
        const auto read = [](const ValueReader& reader) -> std::shared_ptr<void> {
            auto object = std::make_shared<T>();
            ReadValue(reader, *object);
            return object;
        };
        return {&typeid(T), read, ValueTypeOf<T>.Write};
    }
};

} // namespace Wallkeep::inline Common2
