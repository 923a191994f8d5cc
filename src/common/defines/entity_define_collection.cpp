#include "common/defines/entity_define_collection.h"

#include <algorithm>

#include "base/type_registry.h"
#include "common/core/logger.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "common/pools/pool_class.h"

namespace Wallkeep::inline Common2 {

EntityDefineCollection::EntityDefineCollection(std::shared_ptr<IEntityTypeDefineQuery> query)
    : _entityTypeDefineQuery(std::move(query)),
      _addDefineFileMarker(ProfilerMarkerFactory::Instance().Create("AddDefineFile")) {}

const EntityDefineCollection::Entry* EntityDefineCollection::TryGetValue(std::string_view name) {
    LoadAllDefines();
    return _defineTypes.TryGetValue(name);
}

const EntityDefineCollection::Entry* EntityDefineCollection::TryGetValue(
    std::string_view name, const std::type_info& defineType) {
    if (const Entry* entry = _defineTypes.TryGetValue(name)) {
        return entry;
    }
    LoadDefinesOf(defineType);
    return _defineTypes.TryGetValue(name);
}

int EntityDefineCollection::GetDefineCount(const std::type_info& defineType) {
    const auto list = LoadDefinesOf(defineType);
    return list ? static_cast<int>(list->size()) : 0;
}

bool EntityDefineCollection::ForeachDefines(const std::type_info& defineType,
                                            FunctionRef<bool(const Define&)> visit) {
    const auto walk = [&](const std::shared_ptr<const DefineList>& list) {
        return std::ranges::all_of(*list, [&](const auto& define) { return visit(*define); });
    };
    if (const auto list = LoadDefinesOf(defineType)) {
        return walk(list);
    }
    LoadAllDefines();
    for (const auto& [type, list] : _typedDefines) {
        if (type->Is(defineType) && !walk(list)) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<const EntityDefineCollection::DefineList> EntityDefineCollection::LoadDefinesOf(
    const std::type_info& defineType) {
    const TypeInfo* type = TypeRegistry::Instance().Find(defineType);
    AddDefineFile(_entityTypeDefineQuery->GetFileName(defineType), type);
    return type ? _typedDefines.GetValueOrDefault(type) : nullptr;
}

void EntityDefineCollection::LoadAllDefines() {
    if (_loadedAllDefines) {
        return;
    }
    for (const DefineFileNameInfo& file : _entityTypeDefineQuery->GetDefinesFileName()) {
        AddDefineFile(file.FileName, file.DefineType);
    }
    _loadedAllDefines = true;
}

void EntityDefineCollection::AddDefineFile(std::string_view fileName, const TypeInfo* defineType) {
    const auto sample = _addDefineFileMarker.Auto();
    if (!defineType) {
        if (!fileName.empty()) {
            Logger::Instance().LogError("loading NULL defineType from config : `{0}` ", fileName);
        }
        return;
    }
    if (_typedDefines.ContainsKey(defineType)) {
        return;
    }
    if (fileName.empty()) {
        Logger::Instance().LogError("defineType `{0}` not found config", defineType->GetFullName());
        return;
    }
    const auto list = std::make_shared<DefineList>();
    _typedDefines.Add(defineType, list);
    try {
        ReadDefineFile(fileName, *defineType, *list);
    } catch (...) {
        Logger::Instance().LogError(fileName);
        throw;
    }
}

void EntityDefineCollection::ReadDefineFile(std::string_view fileName, const TypeInfo& defineType,
                                            DefineList& list) {
    const DefineDicTypeInfo& info = _entityTypeDefineQuery->GetDefineType(defineType);
    const auto defines = ConfigManager::Instance().Get(fileName, info.GetDefineDicType(), false);
    if (!defines) {
        throw InvalidDataException(Format("{0}: the define file is missing", fileName));
    }
    info.ForeachDefineDic(
        defines.get(), [&](const std::string& name, const std::shared_ptr<Define>& define) {
            define->Name = name;
            if (!_defineTypes.TryAdd(name, {define, FindEntityClass(define->EntityType)})) {
                throw InvalidDataException(
                    Format("{0}: another define is already named {1}", fileName, name));
            }
            list.push_back(define);
        });
    ContentReferences::Instance().AddFile(fileName,
                                          ContentReferences::DefineTable(defineType.GetId()));
}

const PoolClass* EntityDefineCollection::FindEntityClass(std::string_view name) const {
    const TypeInfo* type = _entityTypeDefineQuery->GetEntityType(name);
    return type && type->CanCreate() ? type->FindAttribute<PoolClass>() : nullptr;
}

void EntityDefineCollection::Clean() {
    _defineTypes.Clear();
    _typedDefines.Clear();
    _loadedAllDefines = false;
}

} // namespace Wallkeep::inline Common2
