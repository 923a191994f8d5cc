/*
 * Loads define files on demand and keeps the defines in one name table, plus a list for each
 * define type in file order. A lookup, count or walk has the type's file, or all files, read when
 * needed. Reading checks each define that makes an entity, resolves its class and stores it under
 * a name that must be unique across all define types. A type's list is registered before its file
 * is read, so no type is read twice until the store is cleared. Once all files are in, a last pass
 * checks the defines whose parameters another define's entity reads.
 */
#include "common/defines/entity_define_collection.h"

#include <algorithm>

#include "base/text.h"
#include "base/type_registry.h"
#include "common/core/logger.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "common/defines/entity.h"
#include "common/defines/entity_define_attribute.h"
#include "common/pools/pool_class.h"

namespace Wallkeep::inline Common2 {
namespace {

/// An entity class by the name that defines give it.
struct NamedClass {
    std::string Name;
    const TypeInfo* Type = nullptr;
};

/// Whether the defines of `defineType` make objects of `entityClass`; true for a class that says
/// nothing of its defines.
bool IsMadeFrom(const TypeInfo& entityClass, const TypeInfo& defineType) {
    // The attribute may name a base define type; defines of the types derived from it are then
    // accepted too.
    const auto* made = entityClass.FindAttribute<EntityDefineTypeAttribute>();
    return !made || defineType.Is(*made->DefineType);
}

/// The classes that a define of `defineType` can create, in the order of the type registry, by
/// the names that `query` knows them by. A query answers names alone (an application may supply
/// its own), so each class is asked for by its full name and by its simple one.
std::vector<NamedClass> ClassesMadeFrom(const IEntityTypeDefineQuery& query,
                                        const TypeInfo& defineType) {
    std::vector<NamedClass> classes;
    for (const auto& module : TypeRegistry::Instance().GetModules()) {
        for (const auto& type : module->GetTypes()) {
            // `IsMadeFrom` also accepts a class without the attribute, so the attribute is asked
            // for separately: only classes that state their define type are suggested.
            if (!type->CanCreate() || !type->FindAttribute<PoolClass>() ||
                !type->FindAttribute<EntityDefineTypeAttribute>() ||
                !IsMadeFrom(*type, defineType)) {
                continue;
            }
            for (const std::string_view name :
                 {std::string_view(type->GetFullName()), type->GetName()}) {
                // The query may know a different class by the same simple name, so its answer must
                // be this very type. The break lists a class once, by its full name if the query
                // knows both forms.
                if (query.GetEntityType(name) == type.get()) {
                    classes.push_back({std::string(name), type.get()});
                    break;
                }
            }
        }
    }
    return classes;
}

/// An entity class is named in one form, its full name or its simple one, by the rule of its kind.
/// A name written in the other form is found by its simple name, and offered alone; a misspelt
/// one by the nearest names, in either form. Lists every class of the file when none is near and
/// they are few.
std::string OfferClasses(const std::vector<NamedClass>& classes, std::string_view wanted) {
    constexpr std::size_t MostListed = 8;
    constexpr std::size_t MostOffered = 3;
    // Without a dot, `rfind` gives `npos`, and `npos + 1` wraps to 0, which keeps the whole text:
    // 'Game.Door' and 'Door' both give 'Door'.
    const std::string_view simpleWanted = wanted.substr(wanted.rfind('.') + 1);
    // `names` and `simpleNames` run parallel to `classes`, so one index serves all three. `names`
    // holds views into the strings of `classes`.
    std::vector<std::string_view> names;
    std::vector<std::string_view> simpleNames;
    std::vector<std::string_view> near;
    // Keeps the order of the calls: the first three distinct names win, and later matches only
    // fill the places left.
    const auto offer = [&](std::string_view name) {
        if (near.size() < MostOffered && std::ranges::find(near, name) == near.end()) {
            near.push_back(name);
        }
    };
    for (const NamedClass& entityClass : classes) {
        names.emplace_back(entityClass.Name);
        simpleNames.push_back(entityClass.Type->GetName());
        if (EqualsIgnoreCase(simpleNames.back(), simpleWanted)) {
            offer(entityClass.Name);
        }
    }
    // Only the form was wrong.
    if (!near.empty()) {
        return OfferChoices(near, names);
    }
    for (const std::string_view name : NearestNames(wanted, names)) {
        offer(name);
    }
    for (const std::string_view simpleName : NearestNames(simpleWanted, simpleNames)) {
        // Classes with different full names can share a simple name, so the loop goes on after a
        // match and offers each of them.
        for (std::size_t index = 0; index < classes.size(); ++index) {
            if (simpleNames[index] == simpleName) {
                offer(names[index]);
            }
        }
    }
    return OfferChoices(near, names, MostListed);
}

} // namespace

EntityDefineCollection::EntityDefineCollection(std::shared_ptr<IEntityTypeDefineQuery> query)
    : _entityTypeDefineQuery(std::move(query)),
      _addDefineFileMarker(ProfilerMarkerFactory::Instance().Create("AddDefineFile")) {}

const EntityDefineCollection::Entry* EntityDefineCollection::TryGetValue(std::string_view name) {
    LoadAllDefines();
    return _defineTypes.TryGetValue(name);
}

const EntityDefineCollection::Entry* EntityDefineCollection::TryGetValue(
    std::string_view name, const std::type_info& defineType) {
    // A hit reads no file, even when the file of `defineType` has not been loaded yet.
    if (const Entry* entry = _defineTypes.TryGetValue(name)) {
        return entry;
    }
    LoadDefinesOf(defineType);
    return _defineTypes.TryGetValue(name);
}

int EntityDefineCollection::GetDefineCount(const std::type_info& defineType) {
    // A type without a file of its own counts as 0, even where `ForeachDefines` would visit
    // defines of types derived from it.
    const auto list = LoadDefinesOf(defineType);
    return list ? static_cast<int>(list->size()) : 0;
}

bool EntityDefineCollection::ForeachDefines(const std::type_info& defineType,
                                            FunctionRef<bool(const Define&)> visit) {
    const auto walk = [&](const std::shared_ptr<const DefineList>& list) {
        return std::ranges::all_of(*list, [&](const auto& define) { return visit(*define); });
    };
    // A type with its own list is walked alone, without the types derived from it, and an empty
    // list still counts as its own. The local pointer keeps the list alive if `visit` calls
    // `Clean`.
    if (const auto list = LoadDefinesOf(defineType)) {
        return walk(list);
    }
    LoadAllDefines();
    // A type without a list, such as a common base, stands for every loaded type that is of its
    // kind. A false from `visit` ends the walk over all lists, not just the current one.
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
    // Called on every request, since a type whose load has begun returns at once. After a failed
    // load, the list returned below holds the defines stored before the failure.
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
    // Set only after the loop: if a file throws, the next call passes over the files already begun
    // and goes on with the rest. Set before the check, so that the check runs once for each full
    // load.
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
            // The entry's `EntityType` is null for a refused or uncreatable class, and such a
            // reader gives no class to check parameters against.
            const TypeInfo* readerClass =
                reader && reader->EntityType
                    ? _entityTypeDefineQuery->GetEntityType(reader->Define->EntityType)
                    : nullptr;
            if (defineKind->ShownTextOf && reader && !reader->IsEntityTypeRefused) {
                // A reader that makes no entity shows the text as written.
                const auto* readerKind = reader->DefineType->FindAttribute<EntityDefineAttribute>();
                const bool isEntity = readerKind && (!readerKind->CreatesEntity ||
                                                     readerKind->CreatesEntity(*reader->Define));
                CheckShownText(fileName, *define, *defineKind, isEntity ? readerClass : nullptr);
            }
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
    // A null type is an error only if it comes with a file name. Without one, an unregistered type
    // was merely asked about, and the call does nothing.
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
    // Registered before the read, which fills this same list in place. A failure therefore leaves
    // the defines stored so far, and the check above stops a second attempt.
    _typedDefines.Add(defineType, list);
    try {
        ReadDefineFile(fileName, *defineType, *list);
    } catch (const InvalidDataException& failure) {
        // One mistake, one message: the content error names the file, and says no more alone.
        if (failure.GetMessage().starts_with(fileName)) {
            throw;
        }
        throw InvalidDataException(Format("{0}: {1}", fileName, failure.GetMessage()),
                                   failure.GetInnerException());
    } catch (...) {
        // Other exceptions need not name the file, so it is logged before they pass on unchanged.
        Logger::Instance().LogError(fileName);
        throw;
    }
}

void EntityDefineCollection::ReadDefineFile(std::string_view fileName, const TypeInfo& defineType,
                                            DefineList& list) {
    // The same `info` must give the type to read and walk the result, because the object travels
    // between the two as an untyped pointer.
    const DefineDicTypeInfo& info = _entityTypeDefineQuery->GetDefineType(defineType);
    ConfigManager& configs = ConfigManager::Instance();
    const auto defines = configs.TryGet(fileName, info.GetDefineDicType(), false);
    if (!defines) {
        throw InvalidDataException(Format("{0}: the define file is missing{1}", fileName,
                                          configs.OfferFileInOtherCase(fileName, "")));
    }
    const auto* defineKind = defineType.FindAttribute<EntityDefineAttribute>();
    info.ForeachDefineDic(defines.get(), [&](const std::string& name,
                                             const std::shared_ptr<Define>& define) {
        // Set before the checks, whose messages name the define by it.
        define->Name = name;
        // A kind without `CreatesEntity` makes an entity from each of its defines; otherwise the
        // function decides define by define. Defines that make none skip the check but still have
        // their class looked up.
        const bool isChecked =
            defineKind && (!defineKind->CreatesEntity || defineKind->CreatesEntity(*define));
        const bool isRefused = isChecked && CheckEntityDefine(fileName, *define, *defineKind);
        const Entry entry{.Define = define,
                          .EntityType = isRefused ? nullptr : FindEntityClass(define->EntityType),
                          .DefineType = &defineType,
                          .IsEntityTypeRefused = isRefused};
        // The table is shared by all define types, so the earlier holder of the name may be in
        // another file. Throwing before both additions keeps the table and the list in step.
        if (const Entry* first = _defineTypes.TryGetValue(name)) {
            throw InvalidDataException(Format(
                "{0}: another define is already named {1}, in {2}", fileName, ShownName{name},
                _entityTypeDefineQuery->GetFileName(first->DefineType->GetId())));
        }
        _defineTypes.Add(name, entry);
        list.push_back(define);
    });
    // Reached only when every define of the file was stored; a file that fails partway is not
    // added.
    ContentReferences::Instance().AddFile(fileName,
                                          ContentReferences::DefineTable(defineType.GetId()));
}

bool EntityDefineCollection::CheckEntityDefine(std::string_view fileName, const Define& define,
                                               const EntityDefineAttribute& defineKind) const {
    const TypeInfo* entityClass = _entityTypeDefineQuery->GetEntityType(define.EntityType);
    const TypeInfo& defineType = TypeRegistry::Instance().Get(typeid(define));
    // Only a class that could be created is judged here; others fall to the next branch.
    // `IsMadeFrom` is false only for a class that has the attribute, so the dereference below
    // cannot meet null.
    if (entityClass && FindEntityClass(define.EntityType) &&
        !IsMadeFrom(*entityClass, defineType)) {
        // Created, it would be refused as the wrong kind of object.
        const std::string_view ownFile = _entityTypeDefineQuery->GetFileName(
            *entityClass->FindAttribute<EntityDefineTypeAttribute>()->DefineType);
        Logger::Instance().LogError(
            "{0}: {1}.EntityType: '{2}' is an entity class of {3}{4}", fileName,
            ShownName{define.Name}, ShownName{define.EntityType},
            ownFile.empty() ? std::string_view("another file") : ownFile,
            OfferClasses(ClassesMadeFrom(*_entityTypeDefineQuery, defineType), define.EntityType));
        return true;
    }
    if (!entityClass || !FindEntityClass(define.EntityType)) {
        // Three cases: no name given, a class that exists but cannot be created, and an unknown
        // name. Only the last one offers other names.
        const std::string problem =
            define.EntityType.empty() ? std::string("the define names no entity class")
            : entityClass
                ? Format("the entity class '{0}' cannot be created", ShownName{define.EntityType})
                : Format("there is no entity class named '{0}'{1}", ShownName{define.EntityType},
                         OfferClasses(ClassesMadeFrom(*_entityTypeDefineQuery, defineType),
                                      define.EntityType));
        Logger::Instance().LogError("{0}: {1}.EntityType: {2}", fileName, ShownName{define.Name},
                                    problem);
        return true;
    }
    // Unread parameters are logged but do not refuse the class, so the define keeps its
    // `EntityType`.
    for (const std::string& error :
         DescribeUnreadParams(fileName, define, defineKind, *entityClass)) {
        Logger::Instance().LogError("{0}", error);
    }
    RequireParamForms(fileName, define, defineKind, *entityClass);
    return false;
}

const PoolClass* EntityDefineCollection::FindEntityClass(std::string_view name) const {
    const TypeInfo* type = _entityTypeDefineQuery->GetEntityType(name);
    // Needs both a creatable type and the `PoolClass` attribute; null covers an unknown name as
    // well as a lack of either.
    return type && type->CanCreate() ? type->FindAttribute<PoolClass>() : nullptr;
}

void EntityDefineCollection::Clean() {
    // All three go together: if `_typedDefines` or the flag stayed, files would count as loaded
    // while their names were gone. Entry pointers handed out earlier must not be used afterwards.
    _defineTypes.Clear();
    _typedDefines.Clear();
    _loadedAllDefines = false;
}

} // namespace Wallkeep::inline Common2
