/*
 * Builds the filters that decide for which entries a content reference holds, by the class that an
 * entry's `EntityType` names or by a parameter's `Name`. Class names are resolved through
 * `DefineManager`, and an entry without a text `EntityType` matches no class.
 */
#include "common/defines/content_filters.h"

#include <algorithm>
#include <vector>

#include "common/defines/define_manager.h"

namespace Wallkeep::inline Common2::ContentFilters {

const TypeInfo* FindEntityClass(std::string_view entityType) {
    return DefineManager::Instance().FindEntityClass(entityType);
}

const TypeInfo* EntityClassOf(const Json& entry) {
    const Json* entityType = entry.IsObject() ? entry.Find("EntityType") : nullptr;
    return entityType && entityType->IsString() ? FindEntityClass(entityType->As<std::string>())
                                                : nullptr;
}

bool NamesClassOf(std::string_view entityType, std::span<const std::string> classes) {
    // Starts at the named class itself and climbs through its bases; an unknown class gives null
    // at once, so the answer is false.
    for (const TypeInfo* type = FindEntityClass(entityType); type; type = type->GetBase()) {
        if (std::ranges::find(classes, type->GetFullName()) != classes.end()) {
            return true;
        }
    }
    return false;
}

ContentReferences::EntryFilter OfClass(std::initializer_list<std::string_view> classes) {
    // Copies the names into owned strings, because the filter outlives the list it was built from.
    return [classes = std::vector<std::string>(classes.begin(), classes.end())](const Json& entry) {
        const Json* entityType = entry.IsObject() ? entry.Find("EntityType") : nullptr;
        return entityType && entityType->IsString() &&
               NamesClassOf(entityType->As<std::string>(), classes);
    };
}

ContentReferences::EntryFilter OfParam(std::initializer_list<std::string_view> names) {
    return [names = std::vector<std::string>(names.begin(), names.end())](const Json& param) {
        return std::ranges::find(names, ReadMember<std::string>(param, "Name")) != names.end();
    };
}

} // namespace Wallkeep::inline Common2::ContentFilters
