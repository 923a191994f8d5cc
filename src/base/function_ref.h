#pragma once

#include <type_traits>
#include <utility>

namespace Wallkeep {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters that are called before the function returns (visitors,
/// predicates). It allocates nothing and must never be stored.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F, std::enable_if_t<!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> &&
                                            std::is_invocable_r_v<R, F&, Args...>,
                                        int> = 0>
    FunctionRef(F&& callable)
        : _callable(const_cast<std::remove_cvref_t<F>*>(&callable)),
          _thunk([](void* target, Args... args) {
              auto& function = *static_cast<std::remove_reference_t<F>*>(target);
              return static_cast<R>(function(std::forward<Args>(args)...));
          }) {}

    R operator()(Args... args) const { return _thunk(_callable, std::forward<Args>(args)...); }

private:
    void* _callable;
    R (*_thunk)(void*, Args...);
};

} // namespace Wallkeep
