#include "common/defines/content_filters.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/type_registry.h"

namespace Wallkeep::inline Common2::ContentFilters {
namespace {

/// Whether `type` is one of `classes` or derives from one.
bool IsOneOf(const TypeInfo* type, std::span<const std::string> classes) {
    for (; type; type = type->GetBase()) {
        if (std::ranges::find(classes, type->GetFullName()) != classes.end()) {
            return true;
        }
    }
    return false;
}

const Json* FindPresent(const Json& entry, std::string_view member) {
    const Json* value = entry.IsObject() ? entry.Find(member) : nullptr;
    return value && !value->IsNull() ? value : nullptr;
}

} // namespace

// An entity class is named by its full name or by its simple one; the define manager refuses two
// entity classes of one name.
bool NamesClassOf(std::string_view entityType, std::span<const std::string> classes) {
    for (const auto& module : TypeRegistry::Instance().GetModules()) {
        for (const auto& type : module->GetTypes()) {
            if ((type->GetFullName() == entityType || type->GetName() == entityType) &&
                IsOneOf(type.get(), classes)) {
                return true;
            }
        }
    }
    return false;
}

ContentReferences::EntryFilter OfClass(std::initializer_list<std::string_view> classes) {
    return [classes = std::vector<std::string>(classes.begin(), classes.end())](const Json& entry) {
        const Json* entityType = FindPresent(entry, "EntityType");
        return entityType && entityType->IsString() &&
               NamesClassOf(entityType->As<std::string>(), classes);
    };
}

std::int64_t ReadEnumMember(const Json& entry, std::string_view member, const EnumInfo& names,
                            std::int64_t fallback) {
    const Json* value = FindPresent(entry, member);
    if (!value) {
        return fallback;
    }
    std::int64_t number = fallback;
    value->Read([&](const ValueReader& reader) {
        number = reader.ReadEnum(&names, std::numeric_limits<std::int64_t>::min(),
                                 std::numeric_limits<std::int64_t>::max());
    });
    return number;
}

double ReadNumberMember(const Json& entry, std::string_view member, double fallback) {
    const Json* value = FindPresent(entry, member);
    return value ? value->As<double>() : fallback;
}

} // namespace Wallkeep::inline Common2::ContentFilters
