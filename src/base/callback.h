#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace Wallkeep {

/// What `Bind` returns. It converts to every `Callback` whose arguments `Function` accepts.
template <auto Function, class Target>
struct Binding {
    Target* Object = nullptr;

    template <class... Args>
    auto operator()(Args&&... args) const
        -> decltype((Object->*Function)(std::forward<Args>(args)...)) {
        return (Object->*Function)(std::forward<Args>(args)...);
    }
};

template <auto Function>
struct Binding<Function, void> {
    void* Object = nullptr;

    template <class... Args>
    auto operator()(Args&&... args) const -> decltype(Function(std::forward<Args>(args)...)) {
        return Function(std::forward<Args>(args)...);
    }
};

namespace Detail {

template <class Member, class Class>
Class* OwnerOf(Member Class::*);

/// A callback without its signature, so that handler lists need not be templates.
struct ErasedCallback {
    void* Target = nullptr;
    void (*Thunk)() = nullptr;

    bool operator==(const ErasedCallback&) const = default;

    std::size_t Hash() const {
        constexpr std::uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
        const std::uint64_t key =
            reinterpret_cast<std::uintptr_t>(Target) ^ reinterpret_cast<std::uintptr_t>(Thunk);
        return key * GoldenRatio >> 32;
    }

    template <class R, class... Args>
    R Call(Args... args) const {
        return reinterpret_cast<R (*)(void*, Args...)>(Thunk)(Target, std::forward<Args>(args)...);
    }
};

} // namespace Detail

/// Binds a member function to an object, which must outlive the calls: `Bind<&Buff::Tick>(this)`.
template <auto Method, class T>
auto Bind(T* object) {
    // Named by the class that declares the method, so a base and a subclass bind equal callbacks.
    using Owner = std::remove_pointer_t<decltype(Detail::OwnerOf(Method))>;
    return Binding<Method, Owner>{const_cast<std::remove_const_t<T>*>(object)};
}

/// Binds a free or static function: `Bind<&Flush>()`.
template <auto Function>
auto Bind() {
    return Binding<Function, void>{};
}

template <class Signature>
class Callback;

/// A target plus a function: two words, no allocation, equal when both are the same.
template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <auto Function, class Target>
    requires std::is_invocable_v<Binding<Function, Target>, Args...> Callback(
        Binding<Function, Target> binding)
        : _erased{binding.Object, reinterpret_cast<void (*)()>(&Thunk<Function, Target>)} {}

    /// For adapters that `Bind` cannot express: `thunk` receives `target` first.
    Callback(void* target, R (*thunk)(void*, Args...))
        : _erased{target, reinterpret_cast<void (*)()>(thunk)} {}

    /// The callback must not be empty.
    R operator()(Args... args) const {
        return _erased.Call<R, Args...>(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _erased.Thunk != nullptr; }
    bool operator==(const Callback&) const = default;

    Detail::ErasedCallback Erase() const { return _erased; }

private:
    template <auto Function, class Target>
    static R Thunk(void* target, Args... args) {
        const Binding<Function, Target> binding{static_cast<Target*>(target)};
        return static_cast<R>(binding(std::forward<Args>(args)...));
    }

    Detail::ErasedCallback _erased;
};

} // namespace Wallkeep
