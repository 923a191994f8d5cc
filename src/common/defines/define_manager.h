#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/function_ref.h"
#include "common/core/singleton.h"
#include "common/defines/define.h"
#include "common/pools/object_pool.h"
#include "common/reflection/module_names.h"

namespace Wallkeep {
class TypeInfo;
}

namespace Wallkeep::inline Common2 {

class EntityDefineCollection;
class IEntityTypeDefineQuery;

/// Finds defines by name and creates pooled entities from them, on the main thread.
///
/// A define file is read when a look-up first needs it: a typed one reads its own type's file, an
/// untyped one reads them all. An empty name gives null silently, an unknown one after an error
/// line, unless the content check has already reported that name where it is written as a
/// define's: of the look-up's type, or of any type for the untyped look-up.
class DefineManager : public Singleton<DefineManager> {
public:
    DefineManager();
    ~DefineManager();

    /// Without a query, scans `modules` for define types and entity classes. Reads no file.
    void Start(const ModuleNames& modules = {},
               std::shared_ptr<IEntityTypeDefineQuery> query = nullptr);
    /// Forgets the defines, which live on with their holders; later look-ups read the files again.
    void Stop();

    std::shared_ptr<const Define> GetDefine(std::string_view name);
    /// Null, silently, for a define of another type.
    template <class TDefine>
    std::shared_ptr<const TDefine> GetDefine(std::string_view name) {
        return std::dynamic_pointer_cast<const TDefine>(GetDefine(name, typeid(TDefine)));
    }

    bool IsDefine(std::string_view name);
    /// Also true for a loaded define of another type.
    template <class TDefine>
    bool IsDefine(std::string_view name) {
        return IsDefine(name, typeid(TDefine));
    }

    /// Whether a define of that name is a `defineType`, silently. Reads the type's file.
    bool IsDefineOf(std::string_view name, const std::type_info& defineType);

    /// The file of the type's defines; empty for a type that has none of its own.
    std::string_view GetFileName(const std::type_info& defineType);
    /// The class that a define's `EntityType` names; null for none.
    const TypeInfo* FindEntityClass(std::string_view entityType);

    template <class TDefine>
    int GetDefineCount() {
        return GetDefineCount(typeid(TDefine));
    }

    /// Visits in file order until `visit` returns false, and tells whether it reached the end. For
    /// a base type, which has no file, it logs that and walks the files of the derived types.
    template <class TDefine>
    bool ForeachDefines(FunctionRef<bool(const TDefine&)> visit) {
        return ForeachDefines(typeid(TDefine), [&](const Define& define) {
            return visit(static_cast<const TDefine&>(define));
        });
    }
    bool ForeachDefines(const std::type_info& type, FunctionRef<bool(const Define&)> visit);

    /// The names of the defines of a type, in file order: the names that a message offers where a
    /// name names none of them.
    template <class TDefine>
    std::vector<std::string> GetDefineNames() {
        return GetDefineNames(typeid(TDefine));
    }
    std::vector<std::string> GetDefineNames(const std::type_info& type);

    /// Rents the class that the define names and calls its `DoInit(define, args...)`. Null when
    /// there is no such `TDefine` or no such class.
    template <class TEntity, class TDefine, class... Args>
    TEntity* CreateEntity(std::string_view defineName, Args&&... args) {
        const Recipe recipe = FindRecipe(defineName, typeid(TDefine), [](const Define& define) {
            return dynamic_cast<const TDefine*>(&define) != nullptr;
        });
        if (!recipe.Class) {
            return nullptr;
        }
        return ObjectPool::Instance().Rent<TEntity>(*recipe.Class,
                                                    static_cast<const TDefine&>(*recipe.Source),
                                                    std::forward<Args>(args)...);
    }

    /// Looks the define up again by its name. Null for null.
    template <class TEntity, class TDefine, class... Args>
    TEntity* CreateEntity(const TDefine* define, Args&&... args) {
        if (!define) {
            return nullptr;
        }
        return CreateEntity<TEntity, TDefine>(define->Name, std::forward<Args>(args)...);
    }

private:
    struct Recipe {
        const Define* Source = nullptr;
        const PoolClass* Class = nullptr;
    };

    std::shared_ptr<const Define> GetDefine(std::string_view name, const std::type_info& type);
    bool IsDefine(std::string_view name, const std::type_info& type);
    int GetDefineCount(const std::type_info& type);
    Recipe FindRecipe(std::string_view name, const std::type_info& type,
                      bool (*isOfType)(const Define&));
    EntityDefineCollection& GetDefines();

    std::unique_ptr<EntityDefineCollection> _entityDefineCollection;
};

} // namespace Wallkeep::inline Common2
