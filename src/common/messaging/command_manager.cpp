/*
 * Builds three lookup tables from the types marked as commands: id to type, type to id and name to
 * id. They are empty until `Start` has run and again after `Stop`, when lookups give null or 0.
 */
#include "common/messaging/command_manager.h"

#include "common/core/logger.h"
#include "common/reflection/attribute_helper.h"

namespace Wallkeep::inline Common2 {

void CommandManager::Start() {
    AttributeHelper::Foreach<CommandAttribute>(
        [this](const CommandAttribute& attribute, const TypeInfo& type) {
            Register(attribute.Id, type);
            return true;
        });
}

void CommandManager::Register(std::uint16_t id, const TypeInfo& type) {
    // The id is claimed first, so a type that comes second returns before entering the other
    // tables, and its type and name give 0.
    if (!_idTypes.emplace(id, &type).second) {
        Logger::Instance().LogWarning("Command {0} - {1} is repeat", type.GetName(), id);
        return;
    }
    _typeIds.emplace(type.GetId(), id);
    if (!_nameIds.emplace(type.GetName(), id).second) {
        throw ArgumentException(Format("Another command is already named {0}.", type.GetName()));
    }
}

void CommandManager::Stop() {
    _idTypes.clear();
    _typeIds.clear();
    _nameIds.clear();
}

const TypeInfo* CommandManager::GetTypeById(std::uint16_t id) const {
    const auto found = _idTypes.find(id);
    return found == _idTypes.end() ? nullptr : found->second;
}

std::uint16_t CommandManager::GetIdByType(const std::type_info& type) const {
    const auto found = _typeIds.find(type);
    // 0 stands for not found, so a command registered with id 0 could not be told from an unknown
    // one.
    return found == _typeIds.end() ? 0 : found->second;
}

std::uint16_t CommandManager::GetIdByName(std::string_view name) const {
    const auto found = _nameIds.find(name);
    return found == _nameIds.end() ? 0 : found->second;
}

} // namespace Wallkeep::inline Common2
