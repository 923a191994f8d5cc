#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "base/function_ref.h"
#include "base/type_registry.h"
#include "common/reflection/module_names.h"

namespace Wallkeep::inline Common2 {

namespace AttributeLookup {

using Visitor = FunctionRef<bool(const void* attribute, const TypeInfo& type)>;

const void* Find(const TypeInfo& type, const std::type_info& kind);
void Add(const TypeInfo& type, const std::type_info& kind, std::shared_ptr<const void> attribute);
bool Scan(const ModuleNames& modules, const std::type_info& kind, Visitor visit);
const MethodInfo* FindMethod(const TypeInfo& type, const std::type_info& kind);

} // namespace AttributeLookup

/// The metadata record of one kind on a type or its bases. The first answer for a type, found or
/// not, is kept for good. Any thread may ask.
template <class TAttribute>
struct GetTypeAttributeHelper {
    static const TAttribute* GetAttribute(const TypeInfo& type) {
        return static_cast<const TAttribute*>(AttributeLookup::Find(type, typeid(TAttribute)));
    }

    /// Supplies the answer for a type that has not been asked about.
    static void AddAttribute(const TypeInfo& type, TAttribute attribute) {
        AttributeLookup::Add(type, typeid(TAttribute),
                             std::make_shared<TAttribute>(std::move(attribute)));
    }
};

template <class TAttribute>
struct GetPropertyAttributeHelper {
    static const TAttribute* GetAttribute(const FieldInfo& property) {
        return property.GetAttributes().Find<TAttribute>();
    }
};

/// Finds the registered types that carry a kind of metadata record, module by module and in the
/// order of registration. A scan ends with false as soon as its visitor returns false. A failure
/// over one type, the visitor's included, is logged and the scan goes on.
namespace AttributeHelper {

template <class TAttribute>
using Visitor = FunctionRef<bool(const TAttribute& attribute, const TypeInfo& type)>;

/// An unknown module name throws `KeyNotFoundException`.
template <class TAttribute>
bool Foreach(const ModuleNames& modules, Visitor<TAttribute> visit) {
    return AttributeLookup::Scan(modules, typeid(TAttribute),
                                 [&](const void* attribute, const TypeInfo& type) {
                                     return visit(*static_cast<const TAttribute*>(attribute), type);
                                 });
}

template <class TAttribute>
bool Foreach(Visitor<TAttribute> visit) {
    return Foreach<TAttribute>(ModuleNames(), visit);
}

/// A null module has no types.
template <class TAttribute>
bool Foreach(const TypeModule* module, Visitor<TAttribute> visit) {
    return !module || Foreach<TAttribute>(std::vector{module->GetName()}, visit);
}

/// The first method, own ones before inherited ones, that carries the record or overrides one that
/// does; null when there is none.
template <class TAttribute>
const MethodInfo* GetMethod(const TypeInfo& type) {
    return AttributeLookup::FindMethod(type, typeid(TAttribute));
}

} // namespace AttributeHelper

/// A prepared list that stands in for a scan: the types that carry a `TAttribute`, in a fixed
/// order, each with the record's data if the list has any (a message id, say).
template <class TAttribute, class... Data>
class IAttributeMetaDataCache {
public:
    virtual ~IAttributeMetaDataCache() = default;

    /// Stops when `visit` returns false.
    virtual void Foreach(FunctionRef<bool(const TypeInfo& type, Data... data)> visit) = 0;
};

} // namespace Wallkeep::inline Common2
