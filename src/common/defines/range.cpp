/*
 * Gives ranges their text form and field table, and a time range a test by clock parts.
 */
#include "common/defines/range.h"

#include "base/format.h"
#include "base/record.h"

namespace Wallkeep::inline Common2 {

template <class T>
std::string Range<T>::ToString() const {
    return Format("{0} - {1}", MinValue, MaxValue);
}

template <class T>
void Range<T>::DescribeFields(FieldTable<Range>& fields) {
    WALLKEEP_FIELD(fields, MinValue);
    WALLKEEP_FIELD(fields, MaxValue);
}

template struct Range<std::int32_t>;
template struct Range<std::uint64_t>;
template struct Range<TimeSpan>;
template struct Range<DateTime>;

bool RangeTimeSpan::In(int hour, int minute, int second) const {
    // Widening `hour` first makes the sum 64-bit, so large inputs do not overflow: 1, 30, 0 gives
    // 5400 seconds.
    return In(TimeSpan::FromSeconds((std::int64_t{hour} * 60 + minute) * 60 + second));
}

} // namespace Wallkeep::inline Common2
