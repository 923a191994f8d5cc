/*
 * Turns names into shared defines, and into the pair of define and pool class that `CreateEntity`
 * needs, by asking the one `EntityDefineCollection` that `Start` builds. Look-ups need `Start`
 * first, though an empty name is answered before the collection is touched. The calls that give a
 * define or a recipe log a failed look-up here, and the yes-or-no ones add no line of their own.
 */
#include "common/defines/define_manager.h"

#include "base/text.h"
#include "base/type_name.h"
#include "base/type_registry.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "common/defines/entity_define_collection.h"

namespace Wallkeep::inline Common2 {
namespace {

/// After the rule's own text, the file that was to hold the define, so that whoever wrote the name
/// knows where to look.
void LogNotFound(std::string_view name, const std::type_info& type, std::string_view file) {
    if (ContentReferences::Instance().WasReported(name, type)) {
        return;
    }
    if (file.empty()) {
        Logger::Instance().LogError("The define of type [{0}] name is not found: {1}",
                                    SimpleNameOf(type), ShownName{name});
    } else {
        Logger::Instance().LogError(
            "The define of type [{0}] name is not found: {1}: {2} has no such define.",
            SimpleNameOf(type), ShownName{name}, file);
    }
}

} // namespace

// Defined here because `EntityDefineCollection` is only declared in the header, and the
// `unique_ptr` needs the whole class to delete it.
DefineManager::DefineManager() = default;
DefineManager::~DefineManager() = default;

void DefineManager::Start(const ModuleNames& modules,
                          std::shared_ptr<IEntityTypeDefineQuery> query) {
    if (!query) {
        query = std::make_shared<DefaultEntityTypeDefineQuery>(modules);
    }
    // Calling `Start` again replaces the collection, and what the old one had loaded goes with it.
    _entityDefineCollection = std::make_unique<EntityDefineCollection>(std::move(query));
}

void DefineManager::Stop() {
    // The collection itself stays, and its query with it, so look-ups go on working without
    // another `Start`. Before the first `Start` this throws.
    GetDefines().Clean();
}

EntityDefineCollection& DefineManager::GetDefines() {
    if (!_entityDefineCollection) {
        throw InvalidOperationException("The define manager has not been started.");
    }
    return *_entityDefineCollection;
}

std::shared_ptr<const Define> DefineManager::GetDefine(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    const auto* entry = GetDefines().TryGetValue(name);
    if (!entry) {
        // Asks about the name alone, since this look-up has no type to narrow the report to.
        if (!ContentReferences::Instance().WasReported(name)) {
            Logger::Instance().LogError("The define name is not found: {0}", ShownName{name});
        }
        return nullptr;
    }
    return entry->Define;
}

std::shared_ptr<const Define> DefineManager::GetDefine(std::string_view name,
                                                       const std::type_info& type) {
    if (name.empty()) {
        return nullptr;
    }
    const auto* entry = GetDefines().TryGetValue(name, type);
    if (!entry) {
        LogNotFound(name, type, GetDefines().GetFileName(type));
        return nullptr;
    }
    return entry->Define;
}

std::vector<std::string> DefineManager::GetDefineNames(const std::type_info& type) {
    std::vector<std::string> names;
    // The visitor returns true each time, so the walk reaches the end. The names are copied, so
    // the list does not depend on the defines staying loaded.
    ForeachDefines(type, [&](const Define& define) {
        names.push_back(define.Name);
        return true;
    });
    return names;
}

bool DefineManager::IsDefine(std::string_view name) {
    return !name.empty() && GetDefines().TryGetValue(name);
}

bool DefineManager::IsDefine(std::string_view name, const std::type_info& type) {
    return !name.empty() && GetDefines().TryGetValue(name, type);
}

bool DefineManager::IsDefineOf(std::string_view name, const std::type_info& defineType) {
    if (name.empty()) {
        return false;
    }
    const auto* entry = GetDefines().TryGetValue(name, defineType);
    if (!entry) {
        return false;
    }
    // The look-up may find a define of another type, so being found is not enough. `typeid` on the
    // reference gives the define's real class, and a class that the registry does not know counts
    // as no match.
    const Define& define = *entry->Define;
    const TypeInfo* type = TypeRegistry::Instance().Find(typeid(define));
    return type && type->Is(defineType);
}

std::string_view DefineManager::GetFileName(const std::type_info& defineType) {
    return GetDefines().GetFileName(defineType);
}

const TypeInfo* DefineManager::FindEntityClass(std::string_view entityType) {
    return GetDefines().GetEntityType(entityType);
}

int DefineManager::GetDefineCount(const std::type_info& type) {
    return GetDefines().GetDefineCount(type);
}

bool DefineManager::ForeachDefines(const std::type_info& type,
                                   FunctionRef<bool(const Define&)> visit) {
    return GetDefines().ForeachDefines(type, visit);
}

// The part of `CreateEntity` that needs no template. `isOfType` carries the caller's
// `dynamic_cast`, and the caller's later `static_cast` to `TDefine` relies on it having passed. A
// null `Class` tells the caller to give up.
DefineManager::Recipe DefineManager::FindRecipe(std::string_view name, const std::type_info& type,
                                                bool (*isOfType)(const Define&)) {
    if (name.empty()) {
        return {};
    }
    const auto* entry = GetDefines().TryGetValue(name, type);
    if (!entry || !isOfType(*entry->Define)) {
        // A define that exists but is of another type is logged as not found too, whereas the
        // typed `GetDefine` gives null for it silently.
        LogNotFound(name, type, GetDefines().GetFileName(type));
        return {};
    }
    // Loading has said so already for a define that it checks.
    if (!entry->EntityType && !entry->IsEntityTypeRefused) {
        Logger::Instance().LogError("The type is not found When CreateEntity from define `{0}`",
                                    ShownName{name});
    }
    // `Source` is a plain pointer that keeps nothing alive, so a recipe is for use at once, not
    // for storing. `Class` may be null here while `Source` is set.
    return {entry->Define.get(), entry->EntityType};
}

} // namespace Wallkeep::inline Common2
