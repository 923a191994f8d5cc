#include "common/defines/value_param.h"

#include "base/record.h"

namespace Wallkeep::inline Common2 {

template <class TValue>
void ValueParam<TValue>::DescribeFields(FieldTable<ValueParam>& fields) {
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Value);
}

template struct ValueParam<float>;
template struct ValueParam<std::string>;

} // namespace Wallkeep::inline Common2
