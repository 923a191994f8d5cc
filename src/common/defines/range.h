#pragma once

#include <cstdint>
#include <string>

#include "base/date_time.h"

namespace Wallkeep {
template <class T>
class FieldTable;
}

namespace Wallkeep::inline Common2 {

/// Includes both bounds, and nothing when they cross.
template <class T>
struct Range {
    T MinValue{};
    T MaxValue{};

    bool In(const T& value) const { return MinValue <= value && value <= MaxValue; }
    std::string ToString() const;

    static void DescribeFields(FieldTable<Range>& fields);
};

extern template struct Range<std::int32_t>;
extern template struct Range<std::uint64_t>;
extern template struct Range<TimeSpan>;
extern template struct Range<DateTime>;

using RangeInt = Range<std::int32_t>;
using RangeULong = Range<std::uint64_t>;
using RangeDateTime = Range<DateTime>;

struct RangeTimeSpan : Range<TimeSpan> {
    using Range::In;

    /// The three are summed as given, so 90 minutes is a valid input.
    bool In(int hour, int minute, int second) const;
};

} // namespace Wallkeep::inline Common2
