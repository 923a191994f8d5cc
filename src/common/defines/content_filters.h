#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "base/enums.h"
#include "common/defines/content_references.h"

// Filters of the entries for which a content reference holds, reading a member as the file's
// reader reads it: absent or null is the field's default, and an enumeration is a name or a number.
namespace Wallkeep::inline Common2::ContentFilters {

/// Whether `entityType`, a define's class, names one of `classes`, given by their full names, or a
/// class derived from one.
bool NamesClassOf(std::string_view entityType, std::span<const std::string> classes);

/// Takes the defines whose `EntityType` names one of `classes`: a field that only those kinds read.
ContentReferences::EntryFilter OfClass(std::initializer_list<std::string_view> classes);

/// The number of the enumeration member that the entry's `member` holds, or `fallback`.
std::int64_t ReadEnumMember(const Json& entry, std::string_view member, const EnumInfo& names,
                            std::int64_t fallback);
template <NamedEnum E>
E ReadMember(const Json& entry, std::string_view member, E fallback) {
    return static_cast<E>(
        ReadEnumMember(entry, member, DescribeEnum(E{}), static_cast<std::int64_t>(fallback)));
}

/// The entry's number `member`, or `fallback`.
double ReadNumberMember(const Json& entry, std::string_view member, double fallback);

} // namespace Wallkeep::inline Common2::ContentFilters
