/*
 * Keeps the registered classes and finds them by full name or by type id. Each module owns its
 * `TypeInfo` objects, and `TypeModule::Add` also enters them in the one index that the registry
 * shares among its modules. A class stores its base as a type id and looks it up anew at each
 * call, so a base may be registered after its subclasses. Type tests, casts and the search for
 * attributes climb that chain of bases.
 */
#include "base/type_registry.h"

#include <typeindex>
#include <unordered_map>

#include "base/exception.h"
#include "base/format.h"
#include "base/process_state.h"
#include "base/type_name.h"

namespace Wallkeep {

struct TypeRegistry::Index {
    // The keys are views into each `TypeInfo`'s own name, so an entry must not outlive its type or
    // see it move.
    std::unordered_map<std::string_view, const TypeInfo*> ByFullName;
    std::unordered_map<std::type_index, const TypeInfo*> ById;
};

TypeInfo::TypeInfo(const TypeRegistry& registry, std::string_view fullName, const Traits& traits)
    : _registry(registry), _fullName(fullName), _traits(traits) {}

std::string_view TypeInfo::GetName() const {
    const std::size_t dot = _fullName.rfind('.');
    return std::string_view(_fullName).substr(dot == std::string::npos ? 0 : dot + 1);
}

const TypeInfo* TypeInfo::GetBase() const {
    return _traits.BaseId ? _registry.Find(*_traits.BaseId) : nullptr;
}

const RecordInfo* TypeInfo::GetRecord() const {
    return _traits.GetRecord ? &_traits.GetRecord() : nullptr;
}

bool TypeInfo::Is(const std::type_info& type) const {
    // The direct base is compared by id first, so the answer is also true for a base that is not
    // registered, where `GetBase` gives null.
    if (GetId() == type || (_traits.BaseId && *_traits.BaseId == type)) {
        return true;
    }
    const TypeInfo* base = GetBase();
    return base && base->Is(type);
}

void* TypeInfo::Cast(void* object, const std::type_info& type) const {
    if (GetId() == type) {
        return object;
    }
    if (_traits.BaseId && *_traits.BaseId == type) {
        return _traits.ToBase(object);
    }
    const TypeInfo* base = GetBase();
    // A base part may lie at another address than the whole object, so each level shifts the
    // pointer. For C deriving from B and B from A, C's `ToBase` gives the B part and B's then
    // gives the A part.
    return base ? base->Cast(_traits.ToBase(object), type) : nullptr;
}

void* TypeInfo::CreateAs(const std::type_info& type) const {
    if (!Is(type)) {
        throw InvalidCastException(Format("{0} is not a {1}.", _fullName, SimpleNameOf(type)));
    }
    if (!CanCreate()) {
        throw InvalidOperationException(Format("{0} cannot be created by name.", _fullName));
    }
    // `Is` has already held, so `Cast` finds the part and the new object is not lost behind a
    // null.
    return Cast(_traits.New(), type);
}

const void* TypeInfo::FindAttribute(const std::type_info& kind) const {
    for (const TypeInfo* type = this; type; type = type->GetBase()) {
        if (const void* attribute = type->_attributes.Find(kind)) {
            return attribute;
        }
    }
    return nullptr;
}

TypeModule::TypeModule(TypeRegistry& registry, std::string_view name)
    : _registry(registry), _name(name) {}

TypeInfo& TypeModule::Add(std::string_view fullName, const TypeInfo::Traits& traits) {
    // Both keys are checked before anything is stored, so a refused type leaves the module and the
    // index as they were.
    if (_registry.Find(fullName) || _registry.Find(*traits.Id)) {
        throw ArgumentException(Format("The type {0} is already registered.", fullName));
    }
    TypeInfo& type = *_types.emplace_back(std::make_unique<TypeInfo>(_registry, fullName, traits));
    // The key is taken from the stored type, since the caller's `fullName` may be gone after this
    // call.
    _registry._index->ByFullName.emplace(type.GetFullName(), &type);
    _registry._index->ById.emplace(type.GetId(), &type);
    return type;
}

TypeRegistry& TypeRegistry::Instance() {
    return ProcessWide<TypeRegistry>::Get();
}

TypeRegistry::TypeRegistry() : _index(std::make_unique<Index>()) {}
// The destructor needs the complete `Index`, which the header only declares.
TypeRegistry::~TypeRegistry() = default;

TypeModule& TypeRegistry::AddModule(std::string_view name) {
    if (const TypeModule* existing = FindModule(name)) {
        return const_cast<TypeModule&>(*existing);
    }
    return *_modules.emplace_back(std::make_unique<TypeModule>(*this, name));
}

const TypeModule* TypeRegistry::FindModule(std::string_view name) const {
    for (const auto& module : _modules) {
        if (module->GetName() == name) {
            return module.get();
        }
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    const auto found = _index->ByFullName.find(fullName);
    return found == _index->ByFullName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = _index->ById.find(type);
    return found == _index->ById.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Get(const std::type_info& type) const {
    const TypeInfo* found = Find(type);
    if (!found) {
        throw KeyNotFoundException(Format("The type {0} is not registered.", SimpleNameOf(type)));
    }
    return *found;
}

} // namespace Wallkeep
