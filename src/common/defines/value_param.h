#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Wallkeep {
template <class T>
class FieldTable;
}

namespace Wallkeep::inline Common2 {

/// A parameter of a define that only its entity class understands.
template <class TValue>
struct ValueParam {
    std::string Name;
    TValue Value{};

    static void DescribeFields(FieldTable<ValueParam>& fields);
};

using FloatParam = ValueParam<float>;
using StringParam = ValueParam<std::string>;

extern template struct ValueParam<float>;
extern template struct ValueParam<std::string>;

/// The first parameter of exactly that name, or null.
template <class TValue>
const TValue* FindValueByName(const std::vector<ValueParam<TValue>>& params,
                              std::string_view name) {
    for (const ValueParam<TValue>& param : params) {
        if (param.Name == name) {
            return &param.Value;
        }
    }
    return nullptr;
}

/// Zero or the empty text when there is no such parameter.
template <class TValue>
TValue GetValueByName(const std::vector<ValueParam<TValue>>& params, std::string_view name) {
    const TValue* value = FindValueByName(params, name);
    return value ? *value : TValue();
}

/// For parameters that count what cannot be negative, such as the levels that a card grants: throws
/// `InvalidDataException`, naming the parameter, when one of `names` is below 0 or not a number.
void RefuseNegativeValues(const std::vector<FloatParam>& params,
                          std::initializer_list<std::string_view> names);

} // namespace Wallkeep::inline Common2
