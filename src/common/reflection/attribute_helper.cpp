/*
 * Answers which metadata record a type carries, and walks registered modules for the types that
 * carry one. `Find` and `Add` share one process-wide cache behind a lock. `Scan` asks `Find` about
 * each type, so records supplied through `Add` turn up in scans too. `FindMethod` bypasses the
 * cache and reads the method tables directly.
 */
#include "common/reflection/attribute_helper.h"

#include <map>
#include <mutex>
#include <typeindex>

#include "base/process_state.h"
#include "common/core/logger.h"

namespace Wallkeep::inline Common2 {
namespace {

struct AnswerCache {
    std::mutex Lock;
    /// Null for a type that carries no record of the kind. Only the added records are owned.
    std::map<std::pair<const TypeInfo*, std::type_index>, std::shared_ptr<const void>> Answers;
};

bool ScanModule(const TypeModule& module, const std::type_info& kind,
                AttributeLookup::Visitor visit) {
    for (const auto& type : module.GetTypes()) {
        try {
            // `Find` has released the cache's lock by the time the visitor runs, so a visitor may
            // call `Find` or `Add` itself without a deadlock.
            const void* attribute = AttributeLookup::Find(*type, kind);
            if (attribute && !visit(attribute, *type)) {
                return false;
            }
        } catch (...) {
            Logger::Instance().LogException(std::current_exception());
        }
    }
    return true;
}

// Climbs from `type` through its bases and compares names alone; parameters play no part.
bool DeclarationCarries(const TypeInfo* type, std::string_view name, const std::type_info& kind) {
    for (; type; type = type->GetBase()) {
        for (const MethodInfo& method : type->GetOwnMethods()) {
            if (method.Name == name && method.Attributes.Find(kind)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

const void* AttributeLookup::Find(const TypeInfo& type, const std::type_info& kind) {
    AnswerCache& cache = ProcessWide<AnswerCache>::Get();
    const std::lock_guard lock(cache.Lock);
    const auto known = cache.Answers.find({&type, kind});
    if (known != cache.Answers.end()) {
        return known->second.get();
    }
    const void* attribute = type.FindAttribute(kind);
    // The empty owner makes a pointer that refers to the record without ever deleting it. A miss
    // is stored as well, which spares the next search.
    cache.Answers.try_emplace({&type, kind}, std::shared_ptr<void>(), attribute);
    return attribute;
}

void AttributeLookup::Add(const TypeInfo& type, const std::type_info& kind,
                          std::shared_ptr<const void> attribute) {
    AnswerCache& cache = ProcessWide<AnswerCache>::Get();
    const std::lock_guard lock(cache.Lock);
    // An answer already present wins, even a null one, so a record has to be added before the
    // first lookup or scan that meets the type.
    cache.Answers.try_emplace({&type, kind}, std::move(attribute));
}

bool AttributeLookup::Scan(const ModuleNames& modules, const std::type_info& kind, Visitor visit) {
    const TypeRegistry& registry = TypeRegistry::Instance();
    if (!modules) {
        for (const auto& module : registry.GetModules()) {
            if (!ScanModule(*module, kind, visit)) {
                return false;
            }
        }
        return true;
    }
    for (const std::string& name : *modules) {
        const TypeModule* module = registry.FindModule(name);
        if (!module) {
            // Names are checked as they are reached: the modules before an unknown one have been
            // visited by then.
            throw KeyNotFoundException(Format("The module {0} is not registered.", name));
        }
        if (!ScanModule(*module, kind, visit)) {
            return false;
        }
    }
    return true;
}

const MethodInfo* AttributeLookup::FindMethod(const TypeInfo& type, const std::type_info& kind) {
    for (const TypeInfo* owner = &type; owner; owner = owner->GetBase()) {
        for (const MethodInfo& method : owner->GetOwnMethods()) {
            // Starting at `owner` finds overrides: if a base marks `Run` and the derived type
            // redeclares it unmarked, the derived `Run` is returned.
            if (DeclarationCarries(owner, method.Name, kind)) {
                return &method;
            }
        }
    }
    return nullptr;
}

} // namespace Wallkeep::inline Common2
