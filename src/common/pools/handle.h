#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "base/checks.h"
#include "common/pools/poolable_object.h"

namespace Wallkeep::inline Common2 {

/// A reference to one life of a pooled object, safe to keep for any length of time. It reads as
/// null once that life's destroy hooks have run, whatever becomes of the object.
///
/// `T` may be an interface of the object, and may be incomplete except where a handle is made from
/// a pointer. Handles are equal when they name the same life, ended or not, so they can be keys.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    /// Names the object's present life; null for no object and for one that is back in the pool.
    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) {
        if (!object) {
            return;
        }
        const IPoolableObject::Generation* current = AsPoolable(*object)._generation;
        const std::uint64_t generation = current->load(std::memory_order_acquire);
        if (generation % 2 == 1) {
            _object = object;
            _current = current;
            _generation = generation;
        }
    }

    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : _object(other.Get()), _current(other._current), _generation(other._generation) {}

    T* Get() const {
        const bool lives = _current && _current->load(std::memory_order_acquire) == _generation;
        return lives ? _object : nullptr;
    }

    explicit operator bool() const { return Get() != nullptr; }

    /// Throws `NullReferenceException` when the handle reads as null.
    T& operator*() const { return Require(Get(), "The object of a handle"); }
    T* operator->() const { return &**this; }

    bool operator==(const Handle& other) const {
        return _current == other._current && _generation == other._generation;
    }
    /// Whether the handle reads as null.
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Handle;
    friend std::hash<Handle>;

    template <class U>
    static const IPoolableObject& AsPoolable(const U& object) {
        if constexpr (std::is_base_of_v<IPoolableObject, U>) {
            return object;
        } else {
            return dynamic_cast<const IPoolableObject&>(object);
        }
    }

    T* _object = nullptr;
    const IPoolableObject::Generation* _current = nullptr;
    std::uint64_t _generation = 0;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace Wallkeep::inline Common2

template <class T>
struct std::hash<Wallkeep::Handle<T>> {
    std::size_t operator()(const Wallkeep::Handle<T>& handle) const {
        return std::hash<const void*>()(handle._current);
    }
};
