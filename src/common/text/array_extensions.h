#pragma once

#include <algorithm>
#include <iterator>

#include "base/bytes.h"
#include "base/checks.h"

namespace Wallkeep::inline Common2 {

template <class Array, class Value>
bool Contains(const Array& array, const Value& value) {
    return std::find(std::begin(array), std::end(array), value) != std::end(array);
}

/// Throws `ArgumentOutOfRangeException` for an empty array, as `Last` does.
template <class Array>
decltype(auto) First(Array& array) {
    return At(array, 0);
}

template <class Array>
decltype(auto) Last(Array& array) {
    return At(array, std::ssize(array) - 1);
}

inline ByteSegment AsSegment(const ByteArray& array, int offset, int count) {
    return {array, offset, count};
}

inline ByteSegment AsSegment(const ByteArray& array) {
    return AsSegment(array, 0, array ? static_cast<int>(array->size()) : 0);
}

} // namespace Wallkeep::inline Common2
