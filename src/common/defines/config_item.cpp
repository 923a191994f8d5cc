/*
 * Holds one configuration value either as an object read at once or as JSON converted on request.
 * The object form writes its JSON on first demand and keeps it; the JSON form keeps the first
 * object it was asked to keep. Both hand out kept objects through `Upcast`, which gives null when
 * the types do not fit.
 */
#include "common/defines/config_item.h"

#include "base/json.h"
#include "base/type_registry.h"

namespace Wallkeep::inline Common2 {
namespace {

std::shared_ptr<void> Upcast(const std::shared_ptr<void>& object, const std::type_info& from,
                             const std::type_info& to) {
    if (from == to) {
        return object;
    }
    const TypeInfo* type = TypeRegistry::Instance().Find(from);
    void* part = type ? type->Cast(object.get(), to) : nullptr;
    // Points at the part but shares ownership of the whole object, which therefore outlives each
    // pointer to a part.
    return part ? std::shared_ptr<void>(object, part) : nullptr;
}

} // namespace

ObjectConfigItem::ObjectConfigItem(std::string_view rawData, ConfigType type,
                                   IConfigSerializer& serializer, const ReadOptions& options)
    : _type(std::move(type)), _configObject(serializer.Deserialize(rawData, _type, options)) {}

std::shared_ptr<void> ObjectConfigItem::AsObject(const ConfigType& type, const ReadOptions&) {
    // Needs the exact type, unlike `GetKeptObjectAs`; the options came into play when the object
    // was read.
    return *type.Id == *_type.Id ? _configObject : nullptr;
}

std::shared_ptr<const Json> ObjectConfigItem::AsJToken() {
    if (!_jToken) {
        _jToken = std::make_shared<Json>(
            Json::Write([this](ValueWriter& writer) { _type.Write(writer, _configObject.get()); }));
    }
    return _jToken;
}

std::shared_ptr<void> ObjectConfigItem::GetKeptObjectAs(const ConfigType& type) {
    return Upcast(_configObject, *_type.Id, *type.Id);
}

JTokenConfigItem::JTokenConfigItem(std::string_view rawData, IConfigSerializer& serializer)
    : _jToken(std::make_shared<Json>(serializer.AsJToken(rawData))) {}

std::shared_ptr<void> JTokenConfigItem::AsObject(const ConfigType& type,
                                                 const ReadOptions& options) {
    // Converts on each call and keeps nothing.
    return type.Convert(*_jToken, options);
}

std::shared_ptr<void> JTokenConfigItem::GetKeptObjectAs(const ConfigType& type) {
    // The first request fixes the type of the kept object, read with default options. Later
    // requests get that object or a part of it, or null, and do not convert the JSON again unless
    // the first result was null.
    if (!_configObject) {
        _configObject = AsObject(type, {});
        _objectType = type.Id;
    }
    return Upcast(_configObject, *_objectType, *type.Id);
}

} // namespace Wallkeep::inline Common2
