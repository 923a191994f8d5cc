#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "common/defines/entity_type_define_query.h"
#include "common/text/profiler_marker.h"

namespace Wallkeep::inline Common2 {

class PoolClass;
struct EntityDefineAttribute;

/// The loaded defines behind `DefineManager`, in one name table for all define types.
class EntityDefineCollection {
public:
    struct Entry {
        std::shared_ptr<const Common2::Define> Define;
        /// Null when the define names no entity class that can be created.
        const PoolClass* EntityType = nullptr;
        /// The type whose file holds the define.
        const TypeInfo* DefineType = nullptr;
        /// Whether loading reported an `EntityType` that names no class, so that a use need not.
        bool IsEntityTypeRefused = false;
    };

    explicit EntityDefineCollection(std::shared_ptr<IEntityTypeDefineQuery> query);

    /// Loads every file first. Null when the name is unknown.
    const Entry* TryGetValue(std::string_view name);
    /// Loads the type's file if the name is not known yet. What it finds may be of any type.
    const Entry* TryGetValue(std::string_view name, const std::type_info& defineType);

    /// Empty for a type that has no file of its own.
    std::string_view GetFileName(const std::type_info& defineType) const {
        return _entityTypeDefineQuery->GetFileName(defineType);
    }

    /// The class that a define's `EntityType` names, whether or not it can be created; null for
    /// none.
    const TypeInfo* GetEntityType(std::string_view name) const {
        return _entityTypeDefineQuery->GetEntityType(name);
    }

    int GetDefineCount(const std::type_info& defineType);
    bool ForeachDefines(const std::type_info& defineType, FunctionRef<bool(const Define&)> visit);

    void LoadAllDefines();
    /// Reads a type's file once. After a failure, what came before it stays, and the file is not
    /// tried again until `Clean`.
    void AddDefineFile(std::string_view fileName, const TypeInfo* defineType);
    void Clean();

private:
    using DefineList = std::vector<std::shared_ptr<const Define>>;

    /// Null for a type that is not registered or has no file.
    std::shared_ptr<const DefineList> LoadDefinesOf(const std::type_info& defineType);
    void ReadDefineFile(std::string_view fileName, const TypeInfo& defineType, DefineList& list);
    /// Logs what the load can see of a define that is made into an entity: an `EntityType` that
    /// names no class that can be created, and parameters that the class does not read. Tells
    /// whether the `EntityType` was refused.
    bool CheckEntityDefine(std::string_view fileName, const Define& define,
                           const EntityDefineAttribute& defineKind) const;
    /// Checks the parameters of the defines that another define's entity reads, once all are
    /// loaded.
    void CheckParamsReadByOthers() const;
    const PoolClass* FindEntityClass(std::string_view name) const;

    std::shared_ptr<IEntityTypeDefineQuery> _entityTypeDefineQuery;
    LogicDictionary<std::string, Entry> _defineTypes;
    /// Every type whose load has begun, in that order.
    LogicDictionary<const TypeInfo*, std::shared_ptr<DefineList>> _typedDefines;
    bool _loadedAllDefines = false;
    ProfilerMarker _addDefineFileMarker;
};

} // namespace Wallkeep::inline Common2
