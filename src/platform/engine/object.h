#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "base/checks.h"

namespace Wallkeep::Engine {

/// What a `Ref` can point to: scene objects, transforms, components and assets.
///
/// A destroyed scene object, transform or component stays readable until the engine frame ends, so
/// a plain pointer is good for the frame. To keep one for longer, use a `Ref`.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    bool IsDestroyed() const { return *_cell == nullptr; }

protected:
    Object() = default;

    /// Makes every `Ref` to the object read as null.
    void Expire() { *_cell = nullptr; }

private:
    friend class ObjectRef;

    const std::shared_ptr<Object*> _cell = std::make_shared<Object*>(this);
};

/// The part of `Ref` that does not depend on the target's class.
class ObjectRef {
public:
    /// For hash containers keyed by references. Nothing may depend on their order.
    struct Hash {
        std::size_t operator()(const ObjectRef& ref) const {
            return std::hash<const void*>()(ref._cell.get());
        }
    };

    Object* GetObject() const { return _cell ? *_cell : nullptr; }
    explicit operator bool() const { return GetObject() != nullptr; }

    /// Whether both were made from the same object, even if it has been destroyed since.
    bool operator==(const ObjectRef&) const = default;

protected:
    ObjectRef() = default;
    explicit ObjectRef(const Object* object) : _cell(object ? object->_cell : nullptr) {}

private:
    std::shared_ptr<Object*> _cell;
};

/// A checked handle. It reads as null once its object is destroyed, and using it then throws
/// `NullReferenceException`; it keeps its identity, so it stays usable as a map key.
template <class T>
class Ref : public ObjectRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ObjectRef(object) {}

    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : ObjectRef(other) {}

    T* Get() const { return static_cast<T*>(GetObject()); }
    T& operator*() const { return Require(Get(), "The engine object"); }
    T* operator->() const { return &**this; }

    bool operator==(const Ref&) const = default;
    /// Compares what the handle reads as now.
    bool operator==(const T* object) const { return Get() == object; }
};

} // namespace Wallkeep::Engine

template <class T>
struct std::hash<Wallkeep::Engine::Ref<T>> : Wallkeep::Engine::ObjectRef::Hash {};
