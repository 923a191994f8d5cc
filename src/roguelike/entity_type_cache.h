#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/type_registry.h"
#include "common/containers/logic_dictionary.h"
#include "common/defines/entity_type_define_query.h"

namespace Wallkeep::DuruderuzOdov {

/// The run's entity classes by name, and nothing else: a fixed table of the names that definitions
/// may use. The run has no define files of its own, so a `DefineManager` that is started with this
/// alone finds no define.
class EntityTypeCache final : public IEntityTypeDefineQuery {
public:
    static constexpr int EntityCount = 87;

    /// The file name of one define type, for the whole process.
    template <class TDefine>
    struct FileNameCache {
        /// Only the first call's name counts. `TDefine` must be registered.
        static const DefineFileNameInfo& Create(std::string_view fileName) {
            return CreateFileName(TypeRegistry::Instance().Get<TDefine>(), fileName);
        }
    };

    /// Takes the classes that `DuruderuzOdov::RegisterTypes` has registered.
    EntityTypeCache();

    const std::vector<DefineFileNameInfo>& GetDefinesFileName() const override {
        return _definesFileName;
    }
    /// Drops and brains go by their full names, the other classes by their simple ones. Null for a
    /// name outside the table, even if the module registers a class of that name.
    const TypeInfo* GetEntityType(std::string_view name) const override;
    /// The class at a place of the table; null outside it, or when nothing registered that name.
    const TypeInfo* GetType(int key) const;
    /// Throws `KeyNotFoundException`, for it lists no define type.
    const DefineDicTypeInfo& GetDefineType(const TypeInfo& defineType) override;
    /// What `FileNameCache` holds.
    std::string_view GetFileName(const std::type_info& defineType) const override;

private:
    static const DefineFileNameInfo& CreateFileName(const TypeInfo& defineType,
                                                    std::string_view fileName);

    std::vector<const TypeInfo*> _entityTypes;
    LogicDictionary<std::string, int> _entityIndexes;
    const std::vector<DefineFileNameInfo> _definesFileName;
};

} // namespace Wallkeep::DuruderuzOdov
