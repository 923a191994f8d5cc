/*
 * Hides the type of a callable behind a fixed buffer and a table of three functions, one static
 * table for each stored type. `_operations` points to the table of whatever lives in `_storage`,
 * and is null exactly when the action is empty. Moving hands the callable over and leaves the
 * source empty.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace Wallkeep {

/// Whether a callable is a null pointer or an empty wrapper. A lambda never is.
template <class F>
bool IsEmptyCallable(const F& callable) {
    // A lambda without captures converts to a function pointer and so implicitly to `bool`; the
    // second test passes it over. Wrappers such as `std::function` convert only explicitly and are
    // asked.
    if constexpr (std::is_pointer_v<F> ||
                  (std::is_constructible_v<bool, F> && !std::is_convertible_v<F, bool>)) {
        return !callable;
    } else {
        return false;
    }
}

/// Owns a callable without arguments, which need not be copyable. One that fits `InlineSize` bytes
/// costs no allocation.
class UniqueAction {
public:
    static constexpr std::size_t InlineSize = 104;

    UniqueAction() = default;
    UniqueAction(std::nullptr_t) {}

    template <class F, std::enable_if_t<!std::is_same_v<F, UniqueAction> && std::is_invocable_v<F&>,
                                        int> = 0>
    UniqueAction(F callable) {
        if (IsEmptyCallable(callable)) {
            return;
        }
        if constexpr (sizeof(F) <= InlineSize && alignof(F) <= alignof(std::max_align_t)) {
            Store(std::move(callable));
        } else {
            // The wrapping lambda holds just a pointer, so it fits the buffer whatever the size of
            // `F`.
            Store([boxed = std::make_unique<F>(std::move(callable))] { (*boxed)(); });
        }
    }

    UniqueAction(UniqueAction&& other) noexcept { TakeFrom(other); }

    UniqueAction& operator=(UniqueAction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }

    ~UniqueAction() { Reset(); }

    /// The action must not be empty.
    void operator()() { _operations->Call(_storage); }

    explicit operator bool() const { return _operations != nullptr; }

private:
    struct Operations {
        void (*Call)(void* callable);
        void (*Move)(void* from, void* to);
        void (*Destroy)(void* callable);
    };

    template <class F>
    void Store(F callable) {
        static constexpr Operations OperationsOfF{
            [](void* stored) { (*static_cast<F*>(stored))(); },
            [](void* from, void* to) { new (to) F(std::move(*static_cast<F*>(from))); },
            [](void* stored) { static_cast<F*>(stored)->~F(); }};
        new (_storage) F(std::move(callable));
        _operations = &OperationsOfF;
    }

    // This action must be empty, or its callable would be overwritten without being destroyed.
    // `Move` leaves a moved-from object behind, which `other.Reset()` then destroys.
    void TakeFrom(UniqueAction& other) {
        if (other._operations) {
            other._operations->Move(other._storage, _storage);
            _operations = other._operations;
            other.Reset();
        }
    }

    void Reset() {
        // The pointer is cleared before the destructor runs, so code which that destructor calls
        // finds the action empty already.
        if (const Operations* operations = std::exchange(_operations, nullptr)) {
            operations->Destroy(_storage);
        }
    }

    // This alignment is what the constructor's `alignof` test relies on.
    alignas(std::max_align_t) std::byte _storage[InlineSize];
    const Operations* _operations = nullptr;
};

} // namespace Wallkeep
