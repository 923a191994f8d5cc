/*
 * Builds three lookup tables between message ids, classes and simple names, from a metadata cache
 * or from a scan of module attributes. `Start` first gathers all pairs and then registers them one
 * by one. The tables have no lock, so lookups from other threads rely on `Start` having finished
 * and `Stop` not having begun.
 */
#include "network/messages/net_message_manager.h"

#include <vector>

#include "common/core/logger.h"

namespace Wallkeep::Network {

namespace {

// Returns a copy, and a value-initialised one for a missing key: a null pointer or 0.
template <class Map>
typename Map::mapped_type FindOrDefault(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

} // namespace

void NetMessageManager::Start(const ModuleNames& modules, MetaDataCache* cache) {
    // Collected first, because a scan only logs what its visitor throws.
    std::vector<std::pair<const TypeInfo*, std::uint16_t>> messages;
    const auto collect = [&](const TypeInfo& type, std::uint16_t id) {
        messages.emplace_back(&type, id);
        return true;
    };
    if (cache) {
        cache->Foreach(collect);
    } else {
        AttributeHelper::Foreach<NetMessageAttribute>(
            modules, [&](const NetMessageAttribute& attribute, const TypeInfo& type) {
                return collect(type, attribute.Id);
            });
    }
    // The order of collection decides which class keeps a repeated id. Here, outside the scan, a
    // repeated name's exception reaches the caller of `Start`, and the classes added before it
    // stay registered.
    for (const auto& [type, id] : messages) {
        Add(*type, id);
    }
}

void NetMessageManager::Stop() {
    _idTypes.clear();
    _typeIds.clear();
    _nameIds.clear();
}

const TypeInfo* NetMessageManager::GetTypeById(std::uint16_t id) const {
    return FindOrDefault(_idTypes, id);
}

std::optional<std::string_view> NetMessageManager::GetNameById(std::uint16_t id) const {
    const TypeInfo* type = GetTypeById(id);
    return type ? std::optional(type->GetName()) : std::nullopt;
}

std::uint16_t NetMessageManager::GetIdByType(const std::type_info& type) const {
    return FindOrDefault(_typeIds, type);
}

std::uint16_t NetMessageManager::GetIdByName(std::string_view name) const {
    return FindOrDefault(_nameIds, name);
}

void NetMessageManager::Add(const TypeInfo& type, std::uint16_t id) {
    // Tested before anything is inserted, so a repeated id leaves its class out of all three maps.
    if (_idTypes.contains(id)) {
        Logger::Instance().LogWarning("Net message {0} - {1} is repeat", type.GetName(), id);
        return;
    }
    // The name goes in first because it alone can be refused with a throw; the other two maps are
    // then still untouched.
    if (!_nameIds.emplace(type.GetName(), id).second) {
        throw ArgumentException(Format("Two message classes are named {0}.", type.GetName()));
    }
    _idTypes.emplace(id, &type);
    _typeIds.emplace(type.GetId(), id);
}

} // namespace Wallkeep::Network
