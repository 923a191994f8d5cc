#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/attributes.h"
#include "base/record.h"

namespace Wallkeep {

class TypeRegistry;

/// A member function without arguments that is found by its metadata.
struct MethodInfo {
    std::string Name;
    Wallkeep::Attributes Attributes;
    /// The class that lists the method. `object` is that part of an object; see `TypeInfo::Cast`.
    const std::type_info* Owner = nullptr;
    void (*Invoke)(void* object) = nullptr;
};

/// A registered class. It lives, at one address, as long as its registry.
class TypeInfo {
public:
    /// What only the compiler knows about a class.
    struct Traits {
        const std::type_info* Id = nullptr;
        const std::type_info* BaseId = nullptr;
        void* (*ToBase)(void* object) = nullptr;
        void* (*New)() = nullptr;
        const RecordInfo& (*GetRecord)() = nullptr;
    };

    TypeInfo(const TypeRegistry& registry, std::string_view fullName, const Traits& traits);
    TypeInfo(const TypeInfo&) = delete;

    /// "AppCore.Buffs.ChainBuff".
    const std::string& GetFullName() const { return _fullName; }
    /// "ChainBuff".
    std::string_view GetName() const;
    const std::type_info& GetId() const { return *_traits.Id; }
    /// Null when the class has no base, or one that is not registered.
    const TypeInfo* GetBase() const;
    /// The field table, or null. It takes the address of the whole object.
    const RecordInfo* GetRecord() const;
    const std::vector<MethodInfo>& GetOwnMethods() const { return _methods; }

    /// Whether this is `T` or derives from it through the bases given at registration.
    template <class T>
    bool Is() const {
        return Is(typeid(T));
    }
    bool Is(const std::type_info& type) const;

    /// The `type` part of an object of exactly this class; null unless `Is(type)`.
    void* Cast(void* object, const std::type_info& type) const;

    /// False for an abstract class and for one without a public default constructor.
    bool CanCreate() const { return _traits.New != nullptr; }

    /// A default-constructed object. Throws `InvalidCastException` unless `Is<T>()`.
    template <class T>
    std::unique_ptr<T> Create() const {
        static_assert(std::has_virtual_destructor_v<T>);
        return std::unique_ptr<T>(static_cast<T*>(CreateAs(typeid(T))));
    }

    /// The class's own record of that kind, else the nearest base's, else null.
    template <class Attribute>
    const Attribute* FindAttribute() const {
        return static_cast<const Attribute*>(FindAttribute(typeid(Attribute)));
    }
    const void* FindAttribute(const std::type_info& kind) const;

    /// Marks the class with metadata records.
    template <class... Attribute>
    TypeInfo& With(Attribute... attributes) {
        (_attributes.Add(std::move(attributes)), ...);
        return *this;
    }

    /// Lists a method of the class `T` itself. It overrides a base's method of the same name.
    template <class T, auto Method, class... Attribute>
    TypeInfo& WithMethod(std::string name, Attribute... attributes) {
        MethodInfo& method = _methods.emplace_back();
        method.Name = std::move(name);
        method.Owner = &typeid(T);
        method.Invoke = [](void* object) { (static_cast<T*>(object)->*Method)(); };
        (method.Attributes.Add(std::move(attributes)), ...);
        return *this;
    }

private:
    void* CreateAs(const std::type_info& type) const;

    const TypeRegistry& _registry;
    std::string _fullName;
    Traits _traits;
    Attributes _attributes;
    std::vector<MethodInfo> _methods;
};

/// The types of one library, in the order in which it lists them.
class TypeModule {
public:
    TypeModule(TypeRegistry& registry, std::string_view name);
    TypeModule(const TypeModule&) = delete;

    const std::string& GetName() const { return _name; }
    const std::vector<std::unique_ptr<TypeInfo>>& GetTypes() const { return _types; }

    /// `Base` is the nearest base that is registered too (before or after), or else the class as
    /// which `T` will be created. A class or a full name given twice throws `ArgumentException`.
    /// A base with a static `MarkType<T>(TypeInfo&)` gets to mark each of its subclasses.
    template <class T, class Base = void>
    TypeInfo& Add(std::string_view fullName) {
        TypeInfo::Traits traits{&typeid(T)};
        if constexpr (!std::is_void_v<Base>) {
            traits.BaseId = &typeid(Base);
            traits.ToBase = [](void* object) -> void* {
                Base* base = static_cast<T*>(object);
                return base;
            };
        }
        if constexpr (std::is_default_constructible_v<T>) {
            traits.New = []() -> void* { return new T(); };
        }
        if constexpr (DescribedRecord<T>) {
            traits.GetRecord = &RecordOf<T>;
        }
        TypeInfo& type = Add(fullName, traits);
        if constexpr (requires { T::template MarkType<T>(type); }) {
            T::template MarkType<T>(type);
        }
        return type;
    }

private:
    TypeInfo& Add(std::string_view fullName, const TypeInfo::Traits& traits);

    TypeRegistry& _registry;
    std::string _name;
    std::vector<std::unique_ptr<TypeInfo>> _types;
};

/// The classes that data refers to by name or that are found by their metadata. Each library lists
/// its own in one function, which the application calls at start-up. The order of those calls is
/// the order of every scan, and so the order in which define files load:
///
///     void RegisterTypes(TypeRegistry& registry) {
///         TypeModule& types = registry.AddModule("AppCore");
///         types.Add<BuffDefine, GameDefine>("AppCore.Buffs.BuffDefine")
///             .With(DefineAttribute("ClientBuffDefines.json"));
///         types.Add<Buff>("AppCore.Buffs.Buff").With(EntityAttribute(true));
///         types.Add<ChainBuff, Buff>("AppCore.Buffs.ChainBuff");
///     }
///
/// Registration takes no lock; once it is over, any thread may look types up.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    ~TypeRegistry();

    /// Gives the existing module when the name is known.
    TypeModule& AddModule(std::string_view name);

    /// In the order in which they were added.
    const std::vector<std::unique_ptr<TypeModule>>& GetModules() const { return _modules; }

    // Each gives null for what is not registered.
    const TypeModule* FindModule(std::string_view name) const;
    const TypeInfo* Find(std::string_view fullName) const;
    const TypeInfo* Find(const std::type_info& type) const;

    /// Throws `KeyNotFoundException` for a class that is not registered.
    template <class T>
    const TypeInfo& Get() const {
        return Get(typeid(T));
    }
    const TypeInfo& Get(const std::type_info& type) const;

private:
    friend class TypeModule;
    struct Index;

    std::vector<std::unique_ptr<TypeModule>> _modules;
    std::unique_ptr<Index> _index;
};

} // namespace Wallkeep
