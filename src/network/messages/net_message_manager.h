#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "common/core/singleton.h"
#include "common/reflection/attribute_helper.h"
#include "common/serialization/net_message_attribute.h"

namespace Wallkeep::Network {

/// Which class each message id names. It is started before networking and stopped after it; in
/// between any thread may look things up.
class NetMessageManager : public Singleton<NetMessageManager> {
public:
    using MetaDataCache = IAttributeMetaDataCache<NetMessageAttribute, std::uint16_t>;

    /// Adds the classes that the cache lists or, without one, those of the modules that carry
    /// `NetMessageAttribute`. A repeated id is a warning and the first class keeps it; a repeated
    /// simple name throws `ArgumentException`.
    void Start(const ModuleNames& modules = std::nullopt, MetaDataCache* cache = nullptr);
    void Stop();

    // What is not registered gives null, none or 0.
    const TypeInfo* GetTypeById(std::uint16_t id) const;
    std::optional<std::string_view> GetNameById(std::uint16_t id) const;
    std::uint16_t GetIdByType(const std::type_info& type) const;
    std::uint16_t GetIdByName(std::string_view name) const;

private:
    void Add(const TypeInfo& type, std::uint16_t id);

    std::unordered_map<std::uint16_t, const TypeInfo*> _idTypes;
    std::unordered_map<std::type_index, std::uint16_t> _typeIds;
    /// The names belong to the type registry.
    std::unordered_map<std::string_view, std::uint16_t> _nameIds;
};

} // namespace Wallkeep::Network
