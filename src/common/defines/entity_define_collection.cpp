#include "common/defines/entity_define_collection.h"

#include <algorithm>

#include "base/text.h"
#include "base/type_registry.h"
#include "common/core/logger.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "common/defines/entity_define_attribute.h"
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
    CheckParamsReadByOthers();
}

void EntityDefineCollection::CheckParamsReadByOthers() const {
    for (const auto& [defineType, list] : _typedDefines) {
        const auto* defineKind = defineType->FindAttribute<EntityDefineAttribute>();
        if (!defineKind || !defineKind->ReaderOf) {
            continue;
        }
        const std::string_view fileName = _entityTypeDefineQuery->GetFileName(defineType->GetId());
        for (const auto& define : *list) {
            // A reader that is missing, or that names no class, is said where it is looked up.
            const Entry* reader = _defineTypes.TryGetValue(defineKind->ReaderOf(*define));
            const TypeInfo* readerClass =
                reader && reader->EntityType
                    ? _entityTypeDefineQuery->GetEntityType(reader->Define->EntityType)
                    : nullptr;
            if (!readerClass) {
                continue;
            }
            for (const std::string& error :
                 DescribeUnreadParams(fileName, *define, *defineKind, *readerClass)) {
                Logger::Instance().LogError("{0}", error);
            }
        }
    }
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
    const auto* defineKind = defineType.FindAttribute<EntityDefineAttribute>();
    info.ForeachDefineDic(
        defines.get(), [&](const std::string& name, const std::shared_ptr<Define>& define) {
            define->Name = name;
            const bool isChecked =
                defineKind && (!defineKind->CreatesEntity || defineKind->CreatesEntity(*define));
            const Entry entry{.Define = define,
                              .EntityType = FindEntityClass(define->EntityType),
                              .DefineType = &defineType,
                              .IsEntityTypeRefused =
                                  isChecked && CheckEntityDefine(fileName, *define, *defineKind)};
            if (const Entry* first = _defineTypes.TryGetValue(name)) {
                throw InvalidDataException(Format(
                    "{0}: another define is already named {1}, in {2}", fileName, ShownName{name},
                    _entityTypeDefineQuery->GetFileName(first->DefineType->GetId())));
            }
            _defineTypes.Add(name, entry);
            list.push_back(define);
        });
    ContentReferences::Instance().AddFile(fileName,
                                          ContentReferences::DefineTable(defineType.GetId()));
}

bool EntityDefineCollection::CheckEntityDefine(std::string_view fileName, const Define& define,
                                               const EntityDefineAttribute& defineKind) const {
    const TypeInfo* entityClass = _entityTypeDefineQuery->GetEntityType(define.EntityType);
    if (!entityClass || !FindEntityClass(define.EntityType)) {
        const std::string problem =
            define.EntityType.empty() ? std::string("the define names no entity class")
            : entityClass
                ? Format("the entity class '{0}' cannot be created", ShownName{define.EntityType})
                : Format("there is no entity class named '{0}'", ShownName{define.EntityType});
        Logger::Instance().LogError("{0}: {1}.EntityType: {2}", fileName, ShownName{define.Name},
                                    problem);
        return true;
    }
    for (const std::string& error :
         DescribeUnreadParams(fileName, define, defineKind, *entityClass)) {
        Logger::Instance().LogError("{0}", error);
    }
    RequireParamForms(fileName, define, defineKind, *entityClass);
    return false;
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
