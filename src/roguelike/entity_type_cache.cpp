#include "roguelike/entity_type_cache.h"

#include <map>
#include <string>
#include <typeindex>

#include "base/exception.h"
#include "base/format.h"
#include "base/process_state.h"
#include "roguelike/register_types.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

struct FileNames {
    std::map<std::type_index, DefineFileNameInfo> ByType;
};

} // namespace

EntityTypeCache::EntityTypeCache() : _entities(ModuleNames({std::string(ModuleName)})) {}

const TypeInfo* EntityTypeCache::GetEntityType(std::string_view name) const {
    return _entities.GetEntityType(name);
}

const DefineDicTypeInfo& EntityTypeCache::GetDefineType(const TypeInfo& defineType) {
    throw KeyNotFoundException(Format("The run has no file of {0}.", defineType.GetFullName()));
}

std::string_view EntityTypeCache::GetFileName(const std::type_info& defineType) const {
    const auto& names = ProcessWide<FileNames>::Get().ByType;
    const auto found = names.find(defineType);
    return found == names.end() ? std::string_view() : found->second.FileName;
}

const DefineFileNameInfo& EntityTypeCache::CreateFileName(const TypeInfo& defineType,
                                                          std::string_view fileName) {
    const DefineFileNameInfo info{&defineType, std::string(fileName)};
    return ProcessWide<FileNames>::Get().ByType.try_emplace(defineType.GetId(), info).first->second;
}

} // namespace Wallkeep::DuruderuzOdov
