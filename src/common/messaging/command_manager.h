#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "common/core/singleton.h"

namespace Wallkeep {
class TypeInfo;
}

namespace Wallkeep::inline Common2 {

/// Marks a command type with its id. Ids and simple names are unique among command types.
struct CommandAttribute {
    explicit CommandAttribute(std::uint16_t id) : Id(id) {}

    std::uint16_t Id;
};

/// Maps command types to their ids and back. An unknown id gives null, an unknown type or name 0.
class CommandManager : public Singleton<CommandManager> {
public:
    /// Scans every module. Of two types with one id the first keeps it, and a warning is logged.
    void Start();
    void Stop();

    const TypeInfo* GetTypeById(std::uint16_t id) const;
    std::uint16_t GetIdByType(const std::type_info& type) const;
    /// By the type's simple name.
    std::uint16_t GetIdByName(std::string_view name) const;

private:
    void Register(std::uint16_t id, const TypeInfo& type);

    std::unordered_map<std::uint16_t, const TypeInfo*> _idTypes;
    std::unordered_map<std::type_index, std::uint16_t> _typeIds;
    std::map<std::string, std::uint16_t, std::less<>> _nameIds;
};

} // namespace Wallkeep::inline Common2
