#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Wallkeep {

[[noreturn]] void ThrowMissing(std::string_view what);
[[noreturn]] void ThrowOutOfRange(std::int64_t index, std::size_t size);

/// Dereferences a pointer, handle or optional that content or a caller can leave empty, and throws
/// `NullReferenceException` when it is: `Require(map, "The fight's map").Name`.
template <class Pointer>
decltype(auto) Require(Pointer&& pointer, std::string_view what) {
    if (!pointer) {
        ThrowMissing(what);
    }
    return *pointer;
}

/// Indexes a container, and throws `ArgumentOutOfRangeException` outside it.
template <class Container>
decltype(auto) At(Container&& container, std::int64_t index) {
    const auto size = static_cast<std::size_t>(container.size());
    if (static_cast<std::uint64_t>(index) >= size) {
        ThrowOutOfRange(index, size);
    }
    return container[static_cast<std::size_t>(index)];
}

} // namespace Wallkeep
