#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/type_registry.h"
#include "common/defines/content_references.h"

// Filters of the entries for which a content reference holds. They read a member as the file's
// reader reads it: absent or null is the fallback, and an enumeration is a name or a number. The
// check runs once the define files have loaded, so a value that their reader refuses is never met.
namespace Wallkeep::inline Common2::ContentFilters {

/// The entry's `member`, or `fallback`.
template <class T>
T ReadMember(const Json& entry, std::string_view member, T fallback = T{}) {
    const Json* value = entry.IsObject() ? entry.Find(member) : nullptr;
    return value && !value->IsNull() ? value->As<T>() : fallback;
}

/// The class that an `EntityType` names, found as the define manager finds it; null for none.
const TypeInfo* FindEntityClass(std::string_view entityType);
/// The class that the entry's `EntityType` names, or null.
const TypeInfo* EntityClassOf(const Json& entry);

/// Whether the entry makes an entity of class `T`, or of a class derived from it.
template <class T>
bool Makes(const Json& entry) {
    const TypeInfo* entityClass = EntityClassOf(entry);
    return entityClass && entityClass->Is<T>();
}

/// Whether `entityType`, a define's class, is one of `classes`, given by their full names, or is
/// derived from one. For the classes of a library that the rows' own cannot name as types.
bool NamesClassOf(std::string_view entityType, std::span<const std::string> classes);

/// Takes the defines whose `EntityType` names one of `classes`: a field that only those kinds read.
ContentReferences::EntryFilter OfClass(std::initializer_list<std::string_view> classes);

/// Takes the elements of `FloatParams` or `StringParams` whose `Name` is one of `names`: the
/// parameters whose value names other content. A class that does not read such a parameter refuses
/// it where its file is read.
ContentReferences::EntryFilter OfParam(std::initializer_list<std::string_view> names);

} // namespace Wallkeep::inline Common2::ContentFilters
