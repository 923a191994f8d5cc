/*
 * Scans the modules once for entity classes and define types, then answers lookups by name or
 * type. For each define type it also supplies the functions that read a define file into a list of
 * named objects and write that list back. The list travels as an untyped pointer, so whatever
 * walks or writes it relies on it having been read here.
 */
#include "common/defines/entity_type_define_query.h"

#include "base/checks.h"
#include "common/core/logger.h"
#include "common/reflection/attribute_helper.h"

namespace Wallkeep::inline Common2 {
namespace {

/// A list, so that a name which a file repeats reaches the store and is refused there.
using DefineDic = std::vector<std::pair<std::string, std::shared_ptr<Define>>>;

std::shared_ptr<void> ReadDefineDic(const ValueReader& reader, const TypeInfo& defineType) {
    const RecordInfo& table = Require(defineType.GetRecord(), "A define type's field table");
    auto defines = std::make_shared<DefineDic>();
    reader.ReadMap([&](const ValueReader& name, const ValueReader& fields) {
        // A null value is refused, so a name without fields cannot become a define with default
        // values.
        if (fields.IsNull()) {
            fields.FailExpecting("an object");
        }
        std::shared_ptr<Define> define = defineType.Create<Define>();
        // `dynamic_cast` to `void*` gives the address of the whole object, which may differ from
        // that of its `Define` base; the field table belongs to the concrete type.
        table.Read(fields, dynamic_cast<void*>(define.get()));
        defines->emplace_back(name.ReadString(), std::move(define));
    });
    return defines;
}

void WriteDefineDic(ValueWriter& writer, const void* defineDic) {
    const auto& defines = *static_cast<const DefineDic*>(defineDic);
    writer.BeginMap(defines.size());
    for (const auto& [name, pointer] : defines) {
        const Define& define = *pointer;
        // `typeid` on the reference gives the concrete type, so fields that a derived define adds
        // are written too.
        const RecordInfo& table = *TypeRegistry::Instance().Get(typeid(define)).GetRecord();
        writer.WriteString(name);
        table.Write(writer, dynamic_cast<const void*>(&define));
    }
}

} // namespace

// The reader holds `defineType` by reference, so that type must outlive this object.
DefineDicTypeInfo::DefineDicTypeInfo(const TypeInfo& defineType)
    : _defineDicType{
          &typeid(DefineDic),
          [&defineType](const ValueReader& reader) { return ReadDefineDic(reader, defineType); },
          &WriteDefineDic} {}

void DefineDicTypeInfo::ForeachDefineDic(const void* defineDic, Visitor visit) const {
    // The cast is unchecked: pass only an object read through this class's `GetDefineDicType`.
    for (const auto& [name, define] : *static_cast<const DefineDic*>(defineDic)) {
        visit(name, define);
    }
}

DefaultEntityTypeDefineQuery::DefaultEntityTypeDefineQuery(const ModuleNames& modules) {
    AttributeHelper::Foreach<EntityAttribute>(
        modules, [this](const EntityAttribute& attribute, const TypeInfo& type) {
            AddEntityType(attribute, type);
            return true;
        });
    AttributeHelper::Foreach<DefineAttribute>(
        modules, [this](const DefineAttribute& attribute, const TypeInfo& type) {
            AddDefineType(attribute, type);
            return true;
        });
}

void DefaultEntityTypeDefineQuery::AddEntityType(const EntityAttribute& attribute,
                                                 const TypeInfo& type) {
    // A class is stored under one form only: with `UseFullName`, 'Game.Door' is found by that name
    // and not by 'Door'. A repeated name throws out of the constructor.
    const std::string name(attribute.UseFullName ? type.GetFullName() : type.GetName());
    if (!_entityTypes.TryAdd(name, &type)) {
        throw ArgumentException(Format("Another entity class is already named {0}.", name));
    }
}

void DefaultEntityTypeDefineQuery::AddDefineType(const DefineAttribute& attribute,
                                                 const TypeInfo& type) {
    // Types are unique here, file names are not compared. The order of these additions is the
    // order in which the store loads the files.
    if (FindFile(type.GetId())) {
        Logger::Instance().LogError(attribute.FileName);
        throw ArgumentException(Format("The define type {0} is met twice.", type.GetFullName()));
    }
    _definesFileName.push_back({&type, attribute.FileName});
}

const TypeInfo* DefaultEntityTypeDefineQuery::GetEntityType(std::string_view name) const {
    return _entityTypes.GetValueOrDefault(name);
}

const DefineDicTypeInfo& DefaultEntityTypeDefineQuery::GetDefineType(const TypeInfo& defineType) {
    // Built on the first request and reused after that. References into an `unordered_map` survive
    // later insertions, so the result stays valid as long as the query.
    return _defineDicTypeInfo.try_emplace(&defineType, defineType).first->second;
}

std::string_view DefaultEntityTypeDefineQuery::GetFileName(const std::type_info& defineType) const {
    const DefineFileNameInfo* file = FindFile(defineType);
    // The view points into `_definesFileName`, which changes only during construction, so it lasts
    // as long as the query.
    return file ? std::string_view(file->FileName) : std::string_view();
}

const DefineFileNameInfo* DefaultEntityTypeDefineQuery::FindFile(
    const std::type_info& defineType) const {
    for (const DefineFileNameInfo& file : _definesFileName) {
        if (file.DefineType->GetId() == defineType) {
            return &file;
        }
    }
    return nullptr;
}

} // namespace Wallkeep::inline Common2
