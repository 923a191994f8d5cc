#pragma once

#include <memory>
#include <string_view>

#include "common/defines/config_source.h"

namespace Wallkeep::inline Common2 {

/// One file in the configuration cache.
class IConfigItem {
public:
    virtual ~IConfigItem() = default;

    /// `options` is for an object that this call reads.
    virtual std::shared_ptr<void> AsObject(const ConfigType& type, const ReadOptions& options) = 0;
    virtual std::shared_ptr<const Json> AsJToken() = 0;

    /// The object that the item keeps, if it is a `T` or is registered as deriving from one.
    template <class T>
    std::shared_ptr<T> AsObject() {
        return std::static_pointer_cast<T>(GetKeptObjectAs(ConfigType::Of<T>()));
    }

private:
    virtual std::shared_ptr<void> GetKeptObjectAs(const ConfigType& type) = 0;
};

/// A file that was first asked for as an object.
class ObjectConfigItem final : public IConfigItem {
public:
    ObjectConfigItem(std::string_view rawData, ConfigType type, IConfigSerializer& serializer,
                     const ReadOptions& options = {});

    using IConfigItem::AsObject;
    /// Null unless `type` is exactly the object's, which was read at construction.
    std::shared_ptr<void> AsObject(const ConfigType& type, const ReadOptions& options) override;
    /// Made from the object on the first call.
    std::shared_ptr<const Json> AsJToken() override;

private:
    std::shared_ptr<void> GetKeptObjectAs(const ConfigType& type) override;

    ConfigType _type;
    std::shared_ptr<void> _configObject;
    std::shared_ptr<const Json> _jToken;
};

/// A file that was first asked for as a tree. It keeps the object of the first `AsObject<T>()`.
class JTokenConfigItem final : public IConfigItem {
public:
    JTokenConfigItem(std::string_view rawData, IConfigSerializer& serializer);

    using IConfigItem::AsObject;
    /// A new object on every call.
    std::shared_ptr<void> AsObject(const ConfigType& type, const ReadOptions& options) override;
    std::shared_ptr<const Json> AsJToken() override { return _jToken; }

private:
    std::shared_ptr<void> GetKeptObjectAs(const ConfigType& type) override;

    std::shared_ptr<const Json> _jToken;
    const std::type_info* _objectType = nullptr;
    std::shared_ptr<void> _configObject;
};

} // namespace Wallkeep::inline Common2
