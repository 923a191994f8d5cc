/*
 * Describes the fields of named parameters and refuses negative values among chosen ones.
 */
#include "common/defines/value_param.h"

#include <algorithm>
#include <limits>
#include <string>

#include "base/exception.h"
#include "base/format.h"
#include "base/record.h"

namespace Wallkeep::inline Common2 {

template <class TValue>
void ValueParam<TValue>::DescribeFields(FieldTable<ValueParam>& fields) {
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Value);
}

template struct ValueParam<float>;
template struct ValueParam<std::string>;

void RefuseNegativeValues(const std::vector<FloatParam>& params,
                          std::initializer_list<std::string_view> names) {
    // Walks the parameters rather than `names`, so a repeated name has each of its values checked,
    // and a name that is absent passes. The first bad value throws with its zero-based index: the
    // second parameter is shown as [1].
    for (std::size_t index = 0; index < params.size(); ++index) {
        const FloatParam& param = params[index];
        if (std::ranges::find(names, param.Name) == names.end()) {
            continue;
        }
        const std::string outside =
            DescribeOutside(param.Value, 0.0f, std::numeric_limits<float>::infinity());
        if (!outside.empty()) {
            throw InvalidDataException(Format("[{0}] \"{1}\": {2}", index, param.Name, outside));
        }
    }
}

} // namespace Wallkeep::inline Common2
