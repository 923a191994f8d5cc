#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/function_ref.h"
#include "common/containers/logic_dictionary.h"
#include "common/defines/config_type.h"
#include "common/defines/define.h"
#include "common/reflection/module_names.h"

namespace Wallkeep {
class TypeInfo;
}

namespace Wallkeep::inline Common2 {

struct DefineFileNameInfo {
    const TypeInfo* DefineType = nullptr;
    std::string FileName;
};

/// The map from name to define that the file of one define type is read as.
class DefineDicTypeInfo {
public:
    using Visitor = FunctionRef<void(const std::string& name, const std::shared_ptr<Define>&)>;

    explicit DefineDicTypeInfo(const TypeInfo& defineType);

    const ConfigType& GetDefineDicType() const { return _defineDicType; }
    /// Walks an object of that type in file order.
    void ForeachDefineDic(const void* defineDic, Visitor visit) const;

private:
    ConfigType _defineDicType;
};

/// What the define store asks about types. The application may supply a prepared one.
class IEntityTypeDefineQuery {
public:
    virtual ~IEntityTypeDefineQuery() = default;

    /// Every define type that has a file, in the order in which the files load.
    virtual const std::vector<DefineFileNameInfo>& GetDefinesFileName() const = 0;
    /// Null when no entity class has that name.
    virtual const TypeInfo* GetEntityType(std::string_view name) const = 0;
    virtual const DefineDicTypeInfo& GetDefineType(const TypeInfo& defineType) = 0;
    /// By exact type; empty when it has no file.
    virtual std::string_view GetFileName(const std::type_info& defineType) const = 0;
};

/// Answers from one scan of the type registry. Of two entity classes with one name the first keeps
/// it, and the clash is logged.
class DefaultEntityTypeDefineQuery final : public IEntityTypeDefineQuery {
public:
    explicit DefaultEntityTypeDefineQuery(const ModuleNames& modules);

    const std::vector<DefineFileNameInfo>& GetDefinesFileName() const override {
        return _definesFileName;
    }
    const TypeInfo* GetEntityType(std::string_view name) const override;
    const DefineDicTypeInfo& GetDefineType(const TypeInfo& defineType) override;
    std::string_view GetFileName(const std::type_info& defineType) const override;

private:
    void AddEntityType(const EntityAttribute& attribute, const TypeInfo& type);
    void AddDefineType(const DefineAttribute& attribute, const TypeInfo& type);
    const DefineFileNameInfo* FindFile(const std::type_info& defineType) const;

    LogicDictionary<std::string, const TypeInfo*> _entityTypes;
    std::vector<DefineFileNameInfo> _definesFileName;
    std::unordered_map<const TypeInfo*, DefineDicTypeInfo> _defineDicTypeInfo;
};

} // namespace Wallkeep::inline Common2
